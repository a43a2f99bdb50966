/*
 * Turns the cubit's state into what the explore screen binds to, and the screen's actions into
 * navigation or a new load. Each state change runs follow(), which sets the look and message,
 * refills the two course models if the catalogue is a different one, rebuilds the programme list
 * and emits changed(). The category and programme handlers read the cubit's current state and pass
 * the courses along with the route, so the page they open needs no request.
 */
#include "app/features/search/presentation/explore_page.h"

#include "app/core/constants/course_categories.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/search/presentation/category_args.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/open_course.h"

namespace velmora {

ExplorePage::ExplorePage(PageContext& pages, std::shared_ptr<SearchCubit> cubit, QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      preRegistration_(new CourseListModel(this)),
      courses_(new CourseListModel(this)) {
  // Connected before the load starts, so its answer is not missed. The direct follow() call shows
  // the initial state, possibly a cached catalogue, without waiting for a signal.
  connect(cubit_.get(), &CubitBase::stateChanged, this, &ExplorePage::follow);
  follow();
  detached(cubit_->load());
}

// Closing the cubit makes a load still under way end without emitting or caching its answer.
ExplorePage::~ExplorePage() { cubit_->close(); }

void ExplorePage::follow() {
  const SearchState& state = cubit_->state();
  const CoursesByCategory* catalogue = state.data.data();
  look_ = state.data.isFailure() ? Failure : state.data.isLoading() ? Loading : Content;
  message_ = state.data.message();

  // The same catalogue as last time (the programmes or the look changed, or a load answered with
  // what the view cache already held) is not flattened again: with a large catalogue that is
  // thousands of course copies and comparisons before the screen's first frame.
  const CoursesByCategory current = catalogue ? *catalogue : CoursesByCategory{};
  // This compares the lists' shared storage, not their contents, so it is cheap. An equal
  // catalogue held in separate storage is flattened again, but setCourses() then finds equal lists
  // and leaves the models alone.
  if (!flattened_ || !current.isSharedWith(*flattened_)) {
    categories_.clear();
    QList<Course> all;
    QList<Course> open;
    for (const CategoryCourses& category : current) {
      categories_ << category.category;
      for (const Course& c : category.courses) {
        all.append(c);
        // An already purchased course stays in the full list but is left out of this one.
        if (c.preRegistration() && !c.purchased()) open.append(c);
      }
    }
    courses_->setCourses(std::move(all));
    preRegistration_->setCourses(std::move(open));
    // Keeping this copy also keeps its storage alive, so a later catalogue cannot take the same
    // address and pass for this one.
    flattened_ = current;
  }

  // Rebuilt in the state's order on every change, because onProgram() uses the position in this
  // list as an index into the state's branches.
  branches_.clear();
  for (const Branch& b : state.branches)
    branches_.append(QVariantMap{{QStringLiteral("name"), b.name},
                                 {QStringLiteral("courseCount"), static_cast<int>(b.courses.size())}});
  emit changed();
}

void ExplorePage::onBack() { pages_.pop(); }

void ExplorePage::onSearch() { pages_.open(QStringLiteral("/search/find")); }

void ExplorePage::onRetry() { detached(cubit_->load()); }

void ExplorePage::onCategory(const QString& name) {
  QList<Course> courses;
  if (const CoursesByCategory* catalogue = cubit_->state().data.data())
    for (const CategoryCourses& category : *catalogue)
      if (category.category == name) {
        courses = category.courses;
        break;
      }
  // Counted before the list is moved into the args below.
  const int count = static_cast<int>(courses.size());
  const CategoryArgs args{.title = name,
                          .blurb = CourseCategory::blurbFor(name, count),
                          .label = AppStrings::category(),
                          .courses = std::move(courses)};
  pages_.open(QStringLiteral("/search/category"), QVariant::fromValue(args));
}

void ExplorePage::onProgram(int index) {
  const QList<Branch>& branches = cubit_->state().branches;
  // The index comes from QML, so one outside the current programmes is ignored.
  if (index < 0 || index >= branches.size()) return;
  const Branch& branch = branches.at(index);
  const CategoryArgs args{.title = branch.name,
                          .blurb = AppStrings::programBlurb(static_cast<int>(branch.courses.size())),
                          .label = AppStrings::program(),
                          .courses = branch.courses};
  pages_.open(QStringLiteral("/search/program"), QVariant::fromValue(args));
}

void ExplorePage::onOpenCourse(const QString& courseId) { openCourse(pages_, courseId); }

}  // namespace velmora
