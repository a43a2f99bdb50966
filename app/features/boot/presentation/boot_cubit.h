#pragma once

#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"
#include "app/features/boot/domain/boot_destination.h"
#include "app/features/boot/domain/resolve_start_destination.h"

#include <chrono>
#include <memory>
#include <optional>

namespace velmora {

// The splash page's state holder: no destination while the decision runs, then where to land.
// The splash stays at least `minimumSplash` on a first start, whatever the outcome, but not on a
// retry from the unreachable state.
class BootCubit : public Cubit<std::optional<BootDestination>> {
  Q_OBJECT
 public:
  static constexpr std::chrono::microseconds minimumSplash{2'000'000};

  explicit BootCubit(std::shared_ptr<ResolveStartDestination> resolve, std::shared_ptr<Clock> clock = Clock::system(),
                     QObject* parent = nullptr);

  // Decides (again, from the unreachable state). Completes when the destination was emitted, or
  // dropped because the state holder was closed meanwhile.
  QCoro::Task<void> start();

 private:
  std::shared_ptr<ResolveStartDestination> resolve_;
  std::shared_ptr<Clock> clock_;
};

}  // namespace velmora
