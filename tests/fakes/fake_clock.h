#pragma once

#include "app/core/utils/clock.h"

#include <QCoro/QCoroSignal>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace velmora::test {

// Runs what the event loop has queued, a few rounds deep: awaited signals resume on a later turn.
inline void drainEvents() {
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

// A clock that moves only when told: `advance` lets every wait whose time has come complete.
class FakeClock : public QObject, public Clock {
  Q_OBJECT
 public:
  std::chrono::microseconds now() const override { return now_; }

  QCoro::Task<void> sleep(std::chrono::microseconds duration) override {
    const auto deadline = now_ + duration;
    ++sleepers_;
    QPointer<FakeClock> self(this);
    while (self && self->now_ < deadline) co_await qCoro(this, &FakeClock::advanced);
    if (self) --sleepers_;
  }

  // Moves time on and lets the waits that are due finish before returning.
  void advance(std::chrono::microseconds by) {
    now_ += by;
    emit advanced();
    drainEvents();
  }
  // How many waits are under way.
  int sleepers() const { return sleepers_; }

 signals:
  void advanced();

 private:
  std::chrono::microseconds now_{1'000'000};
  int sleepers_ = 0;
};

}  // namespace velmora::test
