#include "app/features/boot/presentation/boot_cubit.h"

#include <QPointer>

namespace velmora {

BootCubit::BootCubit(std::shared_ptr<ResolveStartDestination> resolve, std::shared_ptr<Clock> clock, QObject* parent)
    : Cubit(std::nullopt, parent), resolve_(std::move(resolve)), clock_(std::move(clock)) {}

QCoro::Task<void> BootCubit::start() {
  QPointer<BootCubit> self(this);
  // The collaborators are held here too, so a page dropping the state holder mid-way is harmless.
  const auto resolve = resolve_;
  const auto clock = clock_;
  const bool retry = state() == BootDestination::unreachable;
  if (retry) emitState(std::nullopt);

  const auto started = clock->now();
  const Result<BootDestination> result = co_await resolve->call();
  if (!retry) {
    const auto elapsed = clock->now() - started;
    if (elapsed < minimumSplash) co_await clock->sleep(minimumSplash - elapsed);
  }
  if (!self || self->isClosed()) co_return;
  // The failure's text is shown nowhere: the unreachable screen has its own words.
  self->emitState(result.isOk() ? result.value() : BootDestination::unreachable);
}

}  // namespace velmora
