/*
 * Connects the search field to the cubit and the cubit's state to the result list. Typed text goes
 * to setQuery(), and the state change that follows runs follow(), which picks the look, filters
 * the loaded catalogue and updates the model. Typing thus sends no request; only construction and
 * retry do.
 */
#include "app/features/search/presentation/search_find_page.h"

#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/open_course.h"

namespace velmora {

SearchFindPage::SearchFindPage(PageContext& pages, std::shared_ptr<SearchCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)), results_(new CourseListModel(this)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SearchFindPage::follow);
  follow();
  detached(cubit_->load());
}

SearchFindPage::~SearchFindPage() { cubit_->close(); }

void SearchFindPage::follow() {
  const SearchState& state = cubit_->state();
  trimmedQuery_ = state.query.trimmed();
  message_ = state.data.message();
  // Stays empty unless there is a query to match, so the model drops old rows under the failure,
  // spinner and prompt looks.
  QList<Course> results;
  if (state.data.isFailure()) {
    look_ = Failure;
  } else if (state.data.isLoading()) {
    look_ = Loading;
  } else if (trimmedQuery_.isEmpty()) {
    look_ = Prompt;
  } else {
    results = state.results();
    look_ = results.isEmpty() ? NoMatch : Results;
  }
  // Typing a trailing space leaves the trimmed query and the matches the same, so the model
  // ignores the equal list and its rows are not reset.
  results_->setCourses(std::move(results));
  emit changed();
}

void SearchFindPage::onBack() { pages_.pop(); }

void SearchFindPage::onRetry() { detached(cubit_->load()); }

void SearchFindPage::onChanged(const QString& text) { cubit_->setQuery(text); }

void SearchFindPage::onOpenCourse(const QString& courseId) { openCourse(pages_, courseId); }

}  // namespace velmora
