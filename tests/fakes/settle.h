#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace velmora::test {

// How a task ended: with a value, with what it threw, or not at all (still running at the limit).
template <class T>
struct Settled {
  bool done = false;
  std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
  std::exception_ptr error;

  // Rethrows what the task threw as `E` and hands it to `check`; false when it threw nothing or
  // something else.
  template <class E, class F>
  bool threw(F check) const {
    if (!error) return false;
    try {
      std::rethrow_exception(error);
    } catch (const E& e) {
      check(e);
      return true;
    } catch (...) {
      return false;
    }
  }
};

// Runs the event loop until `task` ends (at most `timeoutMs`). Unlike QCoro::waitFor, a task that
// throws ends the wait and its exception is kept.
template <class T>
Settled<T> settle(QCoro::Task<T> task, int timeoutMs = 10000) {
  struct Shared {
    Settled<T> result;
    QPointer<QEventLoop> loop;
  };
  auto shared = std::make_shared<Shared>();
  [](QCoro::Task<T> t, std::shared_ptr<Shared> s) -> QCoro::Task<void> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await t;
        s->result.value = true;
      } else {
        s->result.value.emplace(co_await t);
      }
    } catch (...) {
      s->result.error = std::current_exception();
    }
    s->result.done = true;
    if (s->loop) s->loop->quit();
  }(std::move(task), shared);
  if (!shared->result.done) {
    // A real event loop, not a polling wait: a polling wait sleeps between rounds and adds its
    // sleep to every network round trip.
    QEventLoop loop;
    shared->loop = &loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return shared->result;
}

}  // namespace velmora::test
