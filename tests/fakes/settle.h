#pragma once

#include <QCoro/QCoroTask>
#include <QTest>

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
  auto out = std::make_shared<Settled<T>>();
  [](QCoro::Task<T> t, std::shared_ptr<Settled<T>> s) -> QCoro::Task<void> {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await t;
        s->value = true;
      } else {
        s->value.emplace(co_await t);
      }
    } catch (...) {
      s->error = std::current_exception();
    }
    s->done = true;
  }(std::move(task), out);
  (void)QTest::qWaitFor([&] { return out->done; }, timeoutMs);
  return *out;
}

}  // namespace velmora::test
