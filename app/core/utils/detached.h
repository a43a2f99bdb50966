#pragma once

#include <QCoro/QCoroTask>

#include <concepts>
#include <type_traits>
#include <utility>

namespace velmora {

// Starts work "without waiting": the task runs on by itself and whatever it throws is dropped
// here, so it can never escape into the event loop.
template <class T>
void detached(QCoro::Task<T> task) {
  [](QCoro::Task<T> t) -> QCoro::Task<void> {
    try {
      co_await t;
    } catch (...) {
      // Nobody waits for this work; its failure has nowhere to go.
    }
  }(std::move(task));
}

// The same for a function that starts the work (or does it at once). The function is kept alive
// until the work ends, so a coroutine lambda may capture what the work needs; a synchronous throw
// is dropped too.
template <class F>
requires std::invocable<F&>
void detached(F start) {
  if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
    try {
      start();
    } catch (...) {
      // As above.
    }
  } else {
    [](F f) -> QCoro::Task<void> {
      try {
        co_await f();
      } catch (...) {
        // As above.
      }
    }(std::move(start));
  }
}

}  // namespace velmora
