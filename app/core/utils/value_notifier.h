#pragma once

#include <QObject>

#include <utility>

namespace velmora {

// The signal side of a `ValueNotifier`, so that listeners can connect to `changed` of any value
// type.
class ValueNotifierBase : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // After this the value no longer changes and nobody is told anything.
  void dispose() {
    disposed_ = true;
    disconnect(this, &ValueNotifierBase::changed, nullptr, nullptr);
  }
  bool isDisposed() const { return disposed_; }

 signals:
  void changed();

 private:
  bool disposed_ = false;
};

// One value that listeners follow. Every value set is news, even an equal one: holders of sets
// hand in a new set for every new state and listeners redraw from it.
template <class T>
class ValueNotifier : public ValueNotifierBase {
 public:
  explicit ValueNotifier(T value = {}, QObject* parent = nullptr)
      : ValueNotifierBase(parent), value_(std::move(value)) {}

  const T& value() const { return value_; }
  void setValue(T value) {
    if (isDisposed()) return;
    value_ = std::move(value);
    emit changed();
  }

 private:
  T value_;
};

}  // namespace velmora
