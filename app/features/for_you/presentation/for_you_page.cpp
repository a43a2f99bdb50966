/*
 * Turns the dashboard state into the texts, lists and numbers the view binds to, and turns taps
 * into locations for the router. The cubit's changes pass through `follow`, which settles the
 * relax focus and then emits `changed`; a language switch or another chart series emits `changed`
 * directly. The getters for dashboard parts keep no copy: they read the cubit's current state and
 * give an empty or zero value while it has no data. Handlers that take an index check it against
 * the current lists before they open a page.
 */
#include "app/features/for_you/presentation/for_you_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/media/remote_pictures.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/path_segment.h"
#include "app/features/bookmarks/domain/resource_target.h"
#include "app/features/relax/domain/relax_catalogue.h"

#include <QUrl>

#include <algorithm>

namespace velmora {

namespace {

// The test is on the average, not on `minutes`: with an average of 0 both texts using this become
// a dash, while an average of 25 with 0 minutes left still reads "0 minutes".
QString dashIfNoSessions(const ForYouData& d, int minutes) {
  return d.avgSessionMinutes == 0 ? QStringLiteral("–") : QString::number(minutes) + QStringLiteral(" minutes");
}

QVariantMap revisionMap(const RevisionItem& item) {
  QStringList avatars;
  // The list has three entries whatever the item holds: one avatar gives its address and two empty
  // strings, and five are cut to the first three.
  for (int i = 0; i < 3; ++i) {
    // A server address, or "" for the view's own default picture.
    avatars << (i < item.usedByAvatars.size() ? item.usedByAvatars.at(i) : QString());
  }
  return {{QStringLiteral("title"), item.title},
          {QStringLiteral("courseLine"), item.courseId + QStringLiteral(" • ") + item.unitLabel()},
          {QStringLiteral("duration"), item.duration},
          {QStringLiteral("usedBy"), item.usedBy.value_or(-1)},
          {QStringLiteral("avatars"), avatars},
          {QStringLiteral("line"),
           item.kind == QLatin1String("flashcards") ? item.title + QStringLiteral(" • ") + item.courseId : item.title},
          {QStringLiteral("mindmaps"), item.kind == QLatin1String("mindmaps")}};
}

}  // namespace

ForYouPage::ForYouPage(PageContext& pages, std::shared_ptr<ForYouCubit> cubit, std::optional<QString> focus,
                       QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      series_(std::make_unique<ProgressSeriesCubit>()),
      focus_(std::move(focus)) {
  // Connected before the load starts, because `load` emits ahead of its first await when a
  // dashboard is already held.
  connect(cubit_.get(), &CubitBase::stateChanged, this, &ForYouPage::follow);
  connect(series_.get(), &CubitBase::stateChanged, this, &ForYouPage::changed);
  // Texts made here follow a language switch.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &ForYouPage::changed);
  detached(cubit_->load());
  // Covers a dashboard the cubit holds from the start; running `follow` again does not take the
  // focus twice.
  follow();
}

ForYouPage::~ForYouPage() {
  // The cubit is shared and may outlive the page. Closing it makes a load still under way end
  // without emitting.
  cubit_->close();
  series_->close();
}

void ForYouPage::follow() {
  // The relax focus is taken once, with the first dashboard this page sees.
  if (!relaxHandled_ && cubit_->state().hasData()) {
    // Set whatever the focus is, and before the signal goes out, so a later reload cannot scroll
    // the screen again.
    relaxHandled_ = true;
    if (focus_ == QLatin1String("relax")) {
      relaxFocusPending_ = true;
      emit relaxFocusPendingChanged();
    }
  }
  emit changed();
}

ForYouPage::Look ForYouPage::look() const {
  switch (cubit_->state().kind()) {
    case ForYouState::Kind::Data:
      return Data;
    case ForYouState::Kind::Failure:
      return Failure;
    // A reload over a shown dashboard stays `Data`, since it only sets the refreshing flag; the
    // other kinds are drawn as loading.
    default:
      return Loading;
  }
}

QVariantMap ForYouPage::dashboard() const {
  const ForYouData* d = cubit_->state().data();
  if (!d) return {};
  QVariantMap map{
      {QStringLiteral("hours"), QString::number(d->hoursToGo) + QStringLiteral(" HR")},
      {QStringLiteral("percent"), d->percent},
      {QStringLiteral("percentText"), QString::number(d->percent) + QLatin1Char('%')},
      {QStringLiteral("hasReviseNow"), d->reviseNow.has_value()},
      {QStringLiteral("reviseLabel"), d->reviseNow ? d->reviseNow->label() : AppStrings::enrolInACourseToGet()},
      {QStringLiteral("streak"), QString::number(d->streakDays) + QStringLiteral(" days")},
      {QStringLiteral("minutesLeft"), dashIfNoSessions(*d, d->minutesLeft)},
      {QStringLiteral("totalTime"), QString::number(d->totalMinutes) + QStringLiteral(" minutes")},
      {QStringLiteral("toMaster"), QString::number(d->toMaster) + QStringLiteral(" resources")},
      {QStringLiteral("sessions"), QString::number(d->sessionsCompleted) + QStringLiteral(" resources")},
      {QStringLiteral("avgSession"), dashIfNoSessions(*d, d->avgSessionMinutes)},
  };
  // `first` and `second` are in the map only when the revision list is long enough, so a reader
  // must allow for a missing key.
  if (!d->revision.isEmpty()) map.insert(QStringLiteral("first"), revisionMap(d->revision.at(0)));
  if (d->revision.size() > 1) map.insert(QStringLiteral("second"), revisionMap(d->revision.at(1)));
  return map;
}

QUrl ForYouPage::relaxPicture(const StudyItem& item) {
  if (!item.image.isEmpty()) return RemotePictures::fromServer(item.image);
  const QString asset = relaxPictureAsset(item.slug);
  // Without this test a slug that has no picture would give "qrc:/", which no longer counts as an
  // empty URL.
  return asset.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc:/") + asset);
}

QVariantList ForYouPage::relaxCards() const {
  QVariantList cards;
  const ForYouData* d = cubit_->state().data();
  if (!d) return cards;
  // `onRelax` builds its list with the same call, so a card's position here is the index it
  // expects. Change both together.
  for (const StudyItem& item : relaxItemsFor(d->relax)) {
    cards.append(QVariantMap{{QStringLiteral("title"), item.title},
                             {QStringLiteral("subtitle"), item.subtitle},
                             {QStringLiteral("kind"), item.kind},
                             {QStringLiteral("picture"), relaxPicture(item)}});
  }
  return cards;
}

QString ForYouPage::historyThumb(const QString& kind) {
  // Kinds other than the three tested below keep the notes picture.
  QString t = QStringLiteral("notes");
  if (kind == QLatin1String("videos"))
    t = QStringLiteral("video");
  else if (kind == QLatin1String("questions"))
    t = QStringLiteral("questions");
  else if (kind == QLatin1String("flashcards"))
    t = QStringLiteral("flashcards");
  return QStringLiteral("qrc:/assets/images/thumb_") + t + QStringLiteral(".png");
}

QVariantList ForYouPage::historyRows() const {
  QVariantList rows;
  const ForYouData* d = cubit_->state().data();
  if (!d) return rows;
  // `mid` stops at the end of the list, so two items give two rows. `historyCount` still counts
  // the whole history.
  for (const HistoryItem& item : d->history.mid(0, 3)) {
    rows.append(QVariantMap{{QStringLiteral("title"), item.title},
                            {QStringLiteral("subtitle"), item.subtitle()},
                            {QStringLiteral("thumb"), historyThumb(item.kind)}});
  }
  return rows;
}

int ForYouPage::historyCount() const {
  const ForYouData* d = cubit_->state().data();
  return d ? int(d->history.size()) : 0;
}

int ForYouPage::revisionCount() const {
  const ForYouData* d = cubit_->state().data();
  return d ? int(d->revision.size()) : 0;
}

QStringList ForYouPage::chartDays() const {
  const ForYouData* d = cubit_->state().data();
  return d ? d->progress.days : QStringList();
}

QList<double> ForYouPage::chartValues() const {
  const ForYouData* d = cubit_->state().data();
  return d ? d->progress.of(series()) : QList<double>();
}

QVariantList ForYouPage::seriesChips() const {
  // The keys stay the same in every language and are compared with `series()`; only the labels are
  // looked up again on each call.
  const std::pair<QString, QString> table[] = {
      {QStringLiteral("all"), AppStrings::all()},
      {QStringLiteral("notes"), AppStrings::notes()},
      {QStringLiteral("important_questions"), AppStrings::importantQuestions2()},
      {QStringLiteral("quizzes"), AppStrings::quizzes()},
  };
  QVariantList chips;
  for (const auto& [key, label] : table) {
    chips.append(QVariantMap{
        {QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("selected"), key == series()}});
  }
  return chips;
}

double ForYouPage::relaxTop(const ForYouData& data, bool wide) {
  const double base = data.revision.isEmpty() ? 714 : 892;
  if (!wide) return base;
  // Height of the history block: 135 when empty, else 139, 219 or 299 for one, two, or three and
  // more rows.
  const double h = data.history.isEmpty() ? 135 : double(std::min<qsizetype>(3, data.history.size())) * 80 + 59;
  // The row goes below the taller side. Without revision items the sums 715, 719, 799 and 879 all
  // exceed the base of 714, so the history decides; with them the base of 892 exceeds each sum.
  // Changing one of these numbers can upset that balance.
  return std::max(base, h + 556 + 24);
}

double ForYouPage::relaxTop(bool wide) const {
  const ForYouData* d = cubit_->state().data();
  return d ? relaxTop(*d, wide) : 0;
}

// The kind picks what the unit's page opens with: a tab for important questions, an activity
// without a particular resource for flashcards and mindmaps, and the default query for other
// kinds.
std::optional<QString> ForYouPage::revisionRoute(const RevisionItem& item) {
  ResourceTarget::Query query;
  if (item.kind == QLatin1String("important-questions")) {
    query.tab = QStringLiteral("importantQuestions");
  } else if (item.kind == QLatin1String("flashcards")) {
    query.open = ResourceTarget{QStringLiteral("flashcards"), {}, {}};
  } else if (item.kind == QLatin1String("mindmaps")) {
    // The revision kind is plural but the target's is singular, the same spelling
    // `PlanPage::routeFor` passes on.
    query.open = ResourceTarget{QStringLiteral("mindmap"), {}, {}};
  }
  try {
    return ResourceTarget::route(item.courseId, item.unitId, query);
  } catch (const ArgumentError&) {
    return std::nullopt;  // ids that cannot be one path segment each open nothing
  }
}

void ForYouPage::openRoute(const std::optional<QString>& location) {
  if (location) pages_.open(*location);
}

void ForYouPage::onFavourites() { pages_.open(QStringLiteral("/favourites")); }

void ForYouPage::onFullPlan() { pages_.open(QStringLiteral("/plan")); }

void ForYouPage::onReviseNow() {
  const ForYouData* d = cubit_->state().data();
  // A suggestion may lack a unit; a tap then does nothing.
  if (!d || !d->reviseNow || d->reviseNow->unitId.isEmpty()) return;
  // An id that cannot form a route leaves the student on this page, as the exception must not
  // leave a handler called from QML.
  try {
    pages_.open(ResourceTarget::route(d->reviseNow->courseId, d->reviseNow->unitId));
  } catch (const ArgumentError&) {
  }
}

void ForYouPage::onRevision(int index) {
  const ForYouData* d = cubit_->state().data();
  // The index counts the whole revision list, of which the dashboard map exposes only positions 0
  // and 1.
  if (!d || index < 0 || index >= d->revision.size()) return;
  openRoute(revisionRoute(d->revision.at(index)));
}

void ForYouPage::onRelax(int index) {
  const ForYouData* d = cubit_->state().data();
  if (!d) return;
  const QList<StudyItem> items = relaxItemsFor(d->relax);
  // An item without a slug can be shown as a card but has no page to open.
  if (index < 0 || index >= items.size() || items.at(index).slug.isEmpty()) return;
  try {
    pages_.open(QStringLiteral("/relax/") + pathSegment(items.at(index).slug));
  } catch (const ArgumentError&) {
  }
}

// After a failure the cubit has no dashboard to mark as refreshing, so the failure stays on screen
// until the answer comes.
void ForYouPage::onRetry() { detached(cubit_->load()); }

void ForYouPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

// No request is made: the new key leads to `changed`, and `chartValues` then picks another series
// from the loaded progress.
void ForYouPage::onSeries(const QString& key) { series_->select(key); }

void ForYouPage::relaxFocused() {
  // Repeated calls emit nothing. `relaxHandled_` stays set, so the flag does not rise again during
  // this page's life.
  if (!relaxFocusPending_) return;
  relaxFocusPending_ = false;
  emit relaxFocusPendingChanged();
}

}  // namespace velmora
