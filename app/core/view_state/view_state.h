#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace velmora {

// Loading, and nothing to show yet.
struct ViewLoading {
  bool operator==(const ViewLoading&) const = default;
};

// Loaded, and there is nothing to show.
struct ViewEmpty {
  bool operator==(const ViewEmpty&) const = default;
};

// Data to show; `refreshing` while a reload runs with this data still on screen.
template <class T>
struct ViewData {
  T data;
  bool refreshing = false;
  bool operator==(const ViewData&) const = default;
};

template <class T>
ViewData(T) -> ViewData<T>;
template <class T>
ViewData(T, bool) -> ViewData<T>;

// The load failed and nothing current is shown.
struct ViewFailure {
  QString message;
  bool operator==(const ViewFailure&) const = default;
};

// What a page shows: one of the four states above, compared by value.
template <class T>
class ViewState {
 public:
  enum class Kind { Loading, Empty, Data, Failure };

  ViewState() = default;
  ViewState(ViewLoading s) : state_(s) {}             // NOLINT(google-explicit-constructor)
  ViewState(ViewEmpty s) : state_(s) {}               // NOLINT(google-explicit-constructor)
  ViewState(ViewData<T> s) : state_(std::move(s)) {}  // NOLINT(google-explicit-constructor)
  ViewState(ViewFailure s) : state_(std::move(s)) {}  // NOLINT(google-explicit-constructor)

  Kind kind() const { return static_cast<Kind>(state_.index()); }
  bool isLoading() const { return kind() == Kind::Loading; }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool hasData() const { return kind() == Kind::Data; }
  bool isFailure() const { return kind() == Kind::Failure; }

  // The shown data, or null when there is none.
  const T* data() const {
    const auto* d = std::get_if<ViewData<T>>(&state_);
    return d ? &d->data : nullptr;
  }
  bool refreshing() const {
    const auto* d = std::get_if<ViewData<T>>(&state_);
    return d && d->refreshing;
  }
  // The failure's message; empty for the other states.
  QString message() const {
    const auto* f = std::get_if<ViewFailure>(&state_);
    return f ? f->message : QString();
  }

  template <class Visitor>
  decltype(auto) visit(Visitor&& visitor) const {
    return std::visit(std::forward<Visitor>(visitor), state_);
  }

  bool operator==(const ViewState&) const = default;

 private:
  std::variant<ViewLoading, ViewEmpty, ViewData<T>, ViewFailure> state_;
};

}  // namespace velmora
