#pragma once

#include "app/core/utils/clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace velmora {

// The periodic timer of a timed exercise, on an injectable clock: once started, it calls its
// action every period (the first call one period after the start) until it is cancelled or
// destroyed. Firings are scheduled from the start, so a slow tick does not make later ones drift.
// An action may cancel its own ticker.
class Ticker {
 public:
  explicit Ticker(std::shared_ptr<Clock> clock, std::chrono::milliseconds period = std::chrono::seconds(1));
  ~Ticker();
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;

  // Starts the timer; a timer already running is cancelled first.
  void start(std::function<void()> tick);
  void cancel();
  bool running() const;

 private:
  struct Run {
    std::function<void()> tick;
    bool cancelled = false;
  };
  static QCoro::Task<void> loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> clock,
                                std::chrono::milliseconds period);

  std::shared_ptr<Clock> clock_;
  std::chrono::milliseconds period_;
  std::shared_ptr<Run> run_;
};

}  // namespace velmora
