#include "app/features/support/presentation/support_cubit.h"

#include "app/core/view_state/view_cache.h"

#include <QPointer>

namespace velmora {

SupportCubit::SupportCubit(std::shared_ptr<GetThreads> getThreads, ViewCache& cache, QObject* parent)
    : Cubit(cache.initial<QList<SupportThread>>(QString::fromLatin1(cacheKey)), parent),
      getThreads_(std::move(getThreads)),
      cache_(cache) {}

QCoro::Task<void> SupportCubit::load() {
  QPointer<SupportCubit> self(this);
  const SupportState before = state();
  if (const auto* shown = before.data()) emitState(ViewData<QList<SupportThread>>{*shown, true});
  const auto getThreads = getThreads_;
  const Result<QList<SupportThread>> result = co_await getThreads->call();
  if (!self || self->isClosed()) co_return;
  if (result.isOk()) {
    if (result.value().isEmpty()) {
      self->emitState(ViewEmpty{});
    } else {
      self->cache_.put(QString::fromLatin1(cacheKey), result.value());
      self->emitState(ViewData<QList<SupportThread>>{result.value(), false});
    }
  } else if (const auto* shown = before.data()) {
    self->emitState(ViewData<QList<SupportThread>>{*shown, false});
  } else {
    self->emitState(ViewFailure{result.failure().message()});
  }
}

}  // namespace velmora
