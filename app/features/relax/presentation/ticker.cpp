#include "app/features/relax/presentation/ticker.h"

#include "app/core/utils/detached.h"

namespace velmora {

Ticker::Ticker(std::shared_ptr<Clock> clock, std::chrono::milliseconds period)
    : clock_(std::move(clock)), period_(period) {}

Ticker::~Ticker() { cancel(); }

void Ticker::start(std::function<void()> tick) {
  cancel();
  run_ = std::make_shared<Run>();
  run_->tick = std::move(tick);
  detached(loop(run_, clock_, period_));
}

void Ticker::cancel() {
  // The loop may be waiting still; it finds the flag when it wakes and ends without a tick.
  if (run_) run_->cancelled = true;
  run_.reset();
}

bool Ticker::running() const { return run_ != nullptr; }

QCoro::Task<void> Ticker::loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> clock,
                               std::chrono::milliseconds period) {
  auto next = clock->now() + std::chrono::duration_cast<std::chrono::microseconds>(period);
  while (!run->cancelled) {
    auto wait = clock->sleep(next - clock->now());
    co_await std::move(wait);
    if (run->cancelled) co_return;
    // Copied: the action may cancel this ticker or start it anew.
    const std::function<void()> tick = run->tick;
    tick();
    next += std::chrono::duration_cast<std::chrono::microseconds>(period);
  }
}

}  // namespace velmora
