#include "app/core/utils/clock.h"

#include <QCoro/QCoroTimer>

namespace velmora {

namespace {
class SystemClock final : public Clock {
 public:
  std::chrono::microseconds now() const override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
  QCoro::Task<void> sleep(std::chrono::microseconds duration) override {
    if (duration.count() <= 0) co_return;
    // Timers count whole milliseconds: round up so the wait is never shorter than asked.
    co_await QCoro::sleepFor(std::chrono::ceil<std::chrono::milliseconds>(duration));
  }
};
}  // namespace

std::shared_ptr<Clock> Clock::system() {
  static const auto clock = std::make_shared<SystemClock>();
  return clock;
}

}  // namespace velmora
