#pragma once

#include "app/core/error/failure.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace velmora {

// The success side of a `Result`.
template <class T>
struct Ok {
  T value;
  bool operator==(const Ok&) const = default;
};

template <>
struct Ok<void> {
  bool operator==(const Ok&) const = default;
};

template <class T>
Ok(T) -> Ok<T>;

// The failure side of a `Result`; it converts to a `Result` of any value type.
struct Err {
  ServerFailure failure;
  bool operator==(const Err&) const = default;
};

// Either a value or a failure; what repositories hand back instead of throwing.
template <class T>
class Result {
 public:
  Result(Ok<T> ok) : state_(std::move(ok)) {}  // NOLINT(google-explicit-constructor)
  Result(Err err) : state_(std::move(err)) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires(!std::is_void_v<T> && !std::is_same_v<U, T> && std::is_constructible_v<T, U&&>) Result(Ok<U> ok)
      : state_(Ok<T>{T(std::move(ok.value))}) {}  // NOLINT(google-explicit-constructor)

  bool isOk() const { return std::holds_alternative<Ok<T>>(state_); }
  bool isErr() const { return !isOk(); }

  // The value of an `Ok`; only call after checking `isOk`.
  template <class U = T>
  requires(!std::is_void_v<U>) const U& value() const { return std::get<Ok<T>>(state_).value; }
  // The failure of an `Err`; only call after checking `isErr`.
  const ServerFailure& failure() const { return std::get<Err>(state_).failure; }

  // Applies `onFailure` to the failure of an `Err`, or `onValue` to the value of an `Ok` (with no
  // argument for a `Result<void>`), and returns what the applied function returns.
  template <class OnFailure, class OnValue>
  decltype(auto) when(OnFailure&& onFailure, OnValue&& onValue) const {
    if (isErr()) return std::forward<OnFailure>(onFailure)(failure());
    if constexpr (std::is_void_v<T>)
      return std::forward<OnValue>(onValue)();
    else
      return std::forward<OnValue>(onValue)(value());
  }

  bool operator==(const Result&) const = default;

 private:
  std::variant<Ok<T>, Err> state_;
};

}  // namespace velmora
