#pragma once

#include <QTimer>
#include <QVariant>

#include <coroutine>
#include <memory>
#include <optional>

namespace velmora {

// A value that arrives once, awaited by at most one coroutine: what a pushed page gives back when
// it leaves the stack. The waiter resumes on a later turn of the event loop, never inside the
// code that completes it.
class PageCompletion {
 public:
  void complete(const QVariant& value) {
    if (value_) return;
    value_ = value;
    if (auto h = std::exchange(waiter_, {})) QTimer::singleShot(0, [h] { h.resume(); });
  }
  bool isCompleted() const { return value_.has_value(); }

  struct Awaiter {
    std::shared_ptr<PageCompletion> state;
    bool await_ready() const noexcept { return state->value_.has_value(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter_ = h; }
    QVariant await_resume() const { return *state->value_; }
  };

 private:
  std::optional<QVariant> value_;
  std::coroutine_handle<> waiter_;
};

inline PageCompletion::Awaiter operator co_await(std::shared_ptr<PageCompletion> completion) {
  return PageCompletion::Awaiter{std::move(completion)};
}

}  // namespace velmora
