/*
 * Loads the courses through `GetCourses` and turns each outcome into a view state. The view cache
 * supplies the first state and receives every answer that holds at least one course. A cache
 * listener set in the constructor runs `load` again until `close` removes it.
 */
#include "app/features/home/presentation/home_cubit.h"

#include "app/core/push/push_registrar.h"
#include "app/core/utils/detached.h"
#include "app/core/view_state/view_cache.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

HomeCubit::HomeCubit(std::shared_ptr<GetCourses> getCourses, std::shared_ptr<PushRegistrar> pushRegistrar,
                     ViewCache& cache, QObject* parent)
    : Cubit(cache.initial<CoursesByCategory>(cacheKey), parent),
      getCourses_(std::move(getCourses)),
      pushRegistrar_(std::move(pushRegistrar)),
      cache_(cache) {
  QPointer<HomeCubit> self(this);
  stopListening_ = cache_.listen(cacheKey, [self] {
    if (self) detached(self->load());
  });
}

HomeCubit::~HomeCubit() { close(); }

void HomeCubit::close() {
  // The page's destructor calls `close` and the destructor here calls it again, so the function is
  // cleared to unsubscribe once.
  if (stopListening_) {
    stopListening_();
    stopListening_ = nullptr;
  }
  CubitBase::close();
}

QCoro::Task<void> HomeCubit::load() {
  QPointer<HomeCubit> self(this);
  if (pushRegistrar_) {
    detached([registrar = pushRegistrar_] { return registrar->registerToken(); });
  }
  // Held here too, so a page dropping the state holder mid-way is harmless.
  const auto getCourses = getCourses_;
  // A copy that outlives later state changes, so that a failed request can put the same courses
  // back.
  std::optional<CoursesByCategory> shown;
  if (const CoursesByCategory* data = state().data()) shown = *data;
  if (shown)
    emitState(ViewData<CoursesByCategory>{*shown, true});
  else
    emitState(ViewLoading{});

  auto request = getCourses->call(GetCoursesParams{.all = false});
  const Result<CoursesByCategory> result = co_await std::move(request);
  // The cubit can be closed or destroyed during the wait, so members are touched through `self`
  // and only after this check.
  if (!self || self->isClosed()) co_return;

  if (result.isOk()) {
    const CoursesByCategory& courses = result.value();
    // `all_of` is true for an empty range, so an answer without categories counts as empty, like
    // one whose categories all lack courses.
    const bool none = std::all_of(courses.cbegin(), courses.cend(),
                                  [](const CategoryCourses& category) { return category.courses.isEmpty(); });
    if (none) {
      // A map cached earlier stays: the next visit shows it first, then this.
      self->emitState(ViewEmpty{});
    } else {
      self->cache_.put(cacheKey, courses);
      self->emitState(ViewData<CoursesByCategory>{courses, false});
    }
  } else if (shown) {
    // The courses stay on screen and the failure is not shown.
    self->emitState(ViewData<CoursesByCategory>{*shown, false});
  } else {
    self->emitState(ViewFailure{result.failure().message()});
  }
}

}  // namespace velmora
