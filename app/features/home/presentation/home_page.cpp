/*
 * Joins the cubit, the course model and navigation into the object the screen binds to. A cubit
 * state change runs `follow`, which rebuilds the tabs, settles the selection, refills the model
 * and emits `changed`. A category tap runs `follow` again, while a retry goes through the cubit's
 * `load`. The suggestion sheet is a coroutine that keeps its state object from opening to closing.
 */
#include "app/features/home/presentation/home_page.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/utils/detached.h"
#include "app/features/search/presentation/open_course.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace velmora {

HomePage::HomePage(PageContext& pages, std::shared_ptr<HomeCubit> cubit, Hooks hooks, QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      hooks_(std::move(hooks)),
      courses_(new HomeCourseModel(this)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &HomePage::follow);
  // The cubit may already hold cached courses, and no signal announces that first state, so it is
  // read once by hand.
  follow();
  // So that the bookmark marks are current when a viewer opens.
  if (hooks_.loadBookmarks) hooks_.loadBookmarks();
  detached(cubit_->load());
}

HomePage::~HomePage() { cubit_->close(); }

HomePage::Look HomePage::look() const {
  switch (cubit_->state().kind()) {
    case HomeState::Kind::Loading:
      return Loading;
    case HomeState::Kind::Empty:
      return Empty;
    case HomeState::Kind::Data:
      return Data;
    case HomeState::Kind::Failure:
      break;
  }
  return Failure;
}

void HomePage::follow() {
  categories_.clear();
  QList<Course> selectedCourses;
  if (const CoursesByCategory* data = cubit_->state().data())
    for (const CategoryCourses& category : *data)
      if (!category.courses.isEmpty()) categories_ << category.category;
  // A remembered category missing from this answer is kept for a later one.
  selected_ = categories_.contains(remembered_) ? remembered_ : categories_.value(0);
  if (const CoursesByCategory* data = cubit_->state().data())
    for (const CategoryCourses& category : *data)
      if (category.category == selected_) {
        // The first entry with the selected name wins; a later one of the same name is not merged
        // in.
        selectedCourses = category.courses;
        break;
      }
  courses_->setCourses(std::move(selectedCourses));
  emit changed();
}

// A window of 1000 gives 340, raised to 380; 1500 gives 510; 2000 gives 680, cut to 640.
qreal HomePage::heroPaneWidth(qreal windowWidth) { return std::clamp(0.34 * windowWidth, 380.0, 640.0); }

// A width of 399 floors to 0 and is raised to 1 column; 850 gives 2, and 1300 or more stays at 3.
int HomePage::columnsFor(qreal listWidth) { return std::clamp(static_cast<int>(std::floor(listWidth / 400.0)), 1, 3); }

void HomePage::onCategory(const QString& name) {
  remembered_ = name;
  follow();
}

void HomePage::onCourse(const QString& courseId) { openCourse(pages_, courseId); }

void HomePage::onSearch() { pages_.open(QStringLiteral("/search")); }

void HomePage::onNotifications() { pages_.open(QStringLiteral("/notifications")); }

void HomePage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void HomePage::onHelp() { pages_.go(QStringLiteral("/for-you?focus=relax")); }

void HomePage::onRetry() { detached(cubit_->load()); }

void HomePage::shown() {
  // Later calls return here, so the hook runs at most once per page.
  if (shown_) return;
  shown_ = true;
  if (hooks_.afterFirstFrame) hooks_.afterFirstFrame(this);
}

void HomePage::onSuggest() { detached(showSuggestSheet()); }

QCoro::Task<void> HomePage::showSuggestSheet() {
  QPointer<HomePage> self(this);
  // A sheet already open is closed by the new one; its state goes with it.
  QPointer<SuggestCourseSheetState> state =
      new SuggestCourseSheetState(hooks_.loadOptions, hooks_.sendSuggestion, this);
  sheet_ = state;
  SheetRequest request{qmlScreen("Velmora.Home", "SuggestCourseSheet"),
                       {{QStringLiteral("sheetState"), QVariant::fromValue(state.data())}},
                       640,
                       24};
  auto closed = pages_.showSheet(std::move(request), this);
  co_await std::move(closed);
  // The state is a child of the page, so a page destroyed during the wait leaves this pointer null
  // and nothing to clean up.
  if (!state) co_return;
  state->close();
  state->deleteLater();
  // A newer sheet may have taken `sheet_` during the wait; its entry must not be cleared by the
  // older one closing.
  if (self && self->sheet_ == state) self->sheet_ = nullptr;
}

}  // namespace velmora
