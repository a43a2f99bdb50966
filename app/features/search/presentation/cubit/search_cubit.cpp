#include "app/features/search/presentation/cubit/search_cubit.h"

#include "app/core/view_state/view_cache.h"

#include <QPointer>

namespace velmora {

SearchCubit::SearchCubit(std::shared_ptr<GetCourses> getCourses, std::shared_ptr<GetBranches> getBranches,
                         ViewCache& cache, QObject* parent)
    : Cubit(SearchState{.data = cache.initial<CoursesByCategory>(cacheKey), .query = {}, .branches = {}}, parent),
      getCourses_(std::move(getCourses)),
      getBranches_(std::move(getBranches)),
      cache_(cache) {}

QCoro::Task<void> SearchCubit::load() {
  QPointer<SearchCubit> self(this);
  // Held here too, so a page dropping the state holder mid-way is harmless.
  const auto getCourses = getCourses_;
  const auto getBranches = getBranches_;
  // Both requests are under way before either is awaited.
  auto coursesTask = getCourses->call(GetCoursesParams{.all = true});
  auto branchesTask = getBranches->call();
  const Result<QList<Branch>> branches = co_await std::move(branchesTask);
  const Result<CoursesByCategory> courses = co_await std::move(coursesTask);
  if (!self || self->isClosed()) co_return;

  // A failed programme list changes nothing: the explore screen then shows no programmes.
  if (branches.isOk()) self->emitState(self->state().copyWith({.branches = branches.value()}));

  if (courses.isOk()) {
    self->cache_.put(cacheKey, courses.value());
    self->emitState(self->state().copyWith({.data = ViewData<CoursesByCategory>{courses.value(), false}}));
  } else if (!self->state().data.hasData()) {
    // Data already on screen stays there; only with nothing to show does the failure appear.
    self->emitState(self->state().copyWith({.data = ViewFailure{courses.failure().message()}}));
  }
}

void SearchCubit::setQuery(const QString& query) { emitState(state().copyWith({.query = query})); }

}  // namespace velmora
