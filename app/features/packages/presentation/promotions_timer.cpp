#include "app/features/packages/presentation/promotions_timer.h"

#include "app/core/di/app_context.h"
#include "app/core/utils/detached.h"
#include "app/features/packages/presentation/promotions.h"

#include <QQmlEngine>

namespace velmora {

PromotionsTimer::~PromotionsTimer() { cancel(); }

void PromotionsTimer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  emit intervalChanged();
  restart();
}

void PromotionsTimer::setRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  emit runningChanged();
  restart();
}

void PromotionsTimer::componentComplete() {
  complete_ = true;
  AppContext* app = AppContext::of(qmlEngine(this));
  if (app && app->sl.isRegistered<PromotionsFeed>()) clock_ = app->sl.get<PromotionsFeed>()->clock();
  if (!clock_) clock_ = Clock::system();
  restart();
}

void PromotionsTimer::restart() {
  cancel();
  if (!complete_ || !running_ || interval_ <= 0) return;
  run_ = std::make_shared<Run>();
  detached(loop(run_, clock_, interval_, this));
}

void PromotionsTimer::cancel() {
  // A loop still waiting finds the flag when it wakes and ends without firing.
  if (run_) run_->cancelled = true;
  run_.reset();
}

QCoro::Task<void> PromotionsTimer::loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> clock, int interval,
                                        PromotionsTimer* self) {
  const std::chrono::microseconds period = std::chrono::milliseconds(interval);
  auto next = clock->now() + period;
  while (!run->cancelled) {
    auto wait = clock->sleep(next - clock->now());
    co_await std::move(wait);
    // The flag is set before the timer goes, so `self` is alive whenever it is unset.
    if (run->cancelled) co_return;
    emit self->triggered();
    // Periods missed while the loop was held up are dropped, not fired in a burst.
    next += period;
    if (next <= clock->now()) next = clock->now() + period;
  }
}

}  // namespace velmora
