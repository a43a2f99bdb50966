#include "app/features/subject/presentation/roadmap_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/path_segment.h"

namespace velmora {

RoadmapPage::RoadmapPage(PageContext& pages, std::shared_ptr<SubjectCubit> cubit, QString courseId, QString unitId,
                         QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      courseId_(std::move(courseId)),
      unitId_(std::move(unitId)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &RoadmapPage::changed);
  detached([c = cubit_, id = courseId_] { return c->load(id); });
}

RoadmapPage::~RoadmapPage() { cubit_->close(); }

const CourseUnit* RoadmapPage::shownUnit() const {
  const SubjectDetail* d = cubit_->state().detail.data();
  if (!d || d->units.isEmpty()) return nullptr;
  for (const CourseUnit& u : d->units)
    if (u.id == unitId_) return &u;
  return &d->units.first();
}

RoadmapPage::Look RoadmapPage::look() const {
  const auto& detail = cubit_->state().detail;
  if (detail.isFailure()) return Failure;
  if (!detail.hasData()) return Loading;
  return shownUnit() ? Shown : Empty;
}

QVariantMap RoadmapPage::course() const {
  const SubjectDetail* d = cubit_->state().detail.data();
  return d ? d->course.toVariantMap() : QVariantMap();
}

QVariantMap RoadmapPage::unit() const {
  const CourseUnit* u = shownUnit();
  if (!u) return {};
  return {{QStringLiteral("index"), u->index},
          {QStringLiteral("title"), u->title},
          {QStringLiteral("progress"), u->progress},
          {QStringLiteral("overview"), u->overview.isEmpty() ? u->description : u->overview},
          {QStringLiteral("outcomes"), u->outcomes}};
}

void RoadmapPage::onBack() { pages_.pop(); }

void RoadmapPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void RoadmapPage::onStart() {
  try {
    pages_.open(QStringLiteral("/subject/resources/") + pathSegment(courseId_) + QLatin1Char('/') +
                pathSegment(unitId_));
  } catch (const ArgumentError&) {
    // An id that cannot stand as one segment of a location leads nowhere.
  }
}

void RoadmapPage::onRetry() {
  detached([c = cubit_, id = courseId_] { return c->load(id); });
}

}  // namespace velmora
