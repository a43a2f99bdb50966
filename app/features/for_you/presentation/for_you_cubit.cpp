/*
 * Shows the dashboard already held, marked as refreshing, while a new one is fetched. Success
 * replaces the state and the cache entry; failure puts the earlier dashboard back or, without one,
 * emits the message.
 */
#include "app/features/for_you/presentation/for_you_cubit.h"

#include "app/core/view_state/view_cache.h"

#include <QPointer>

namespace velmora {

ForYouCubit::ForYouCubit(std::shared_ptr<GetForYou> getForYou, ViewCache& cache, QObject* parent)
    : Cubit(cache.initial<ForYouData>(cacheKey), parent), getForYou_(std::move(getForYou)), cache_(cache) {}

QCoro::Task<void> ForYouCubit::load() {
  QPointer<ForYouCubit> self(this);
  const ForYouState before = state();
  if (const ForYouData* shown = before.data()) emitState(ViewData<ForYouData>{*shown, true});
  const auto getForYou = getForYou_;
  const Result<ForYouData> result = co_await getForYou->call();
  // The cubit may be destroyed or closed during the await, so this comes before anything is
  // emitted or cached.
  if (!self || self->isClosed()) co_return;
  if (result.isOk()) {
    self->cache_.put(cacheKey, result.value());
    self->emitState(ViewData<ForYouData>{result.value(), false});
  } else if (const ForYouData* shown = before.data()) {
    self->emitState(ViewData<ForYouData>{*shown, false});
  } else {
    self->emitState(ViewFailure{result.failure().message()});
  }
}

}  // namespace velmora
