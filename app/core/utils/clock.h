#pragma once

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace velmora {

// Time as the app's own timers see it: a monotonic reading and a wait. State holders take one, so
// that tests drive time by hand instead of sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  // A monotonic reading; only differences mean anything.
  virtual std::chrono::microseconds now() const = 0;
  // Completes once `duration` has passed.
  virtual QCoro::Task<void> sleep(std::chrono::microseconds duration) = 0;

  // The real clock, shared.
  static std::shared_ptr<Clock> system();
};

}  // namespace velmora
