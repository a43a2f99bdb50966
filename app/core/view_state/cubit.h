#pragma once

#include <QObject>

#include <utility>

namespace velmora {

// The part of a state holder that QML and signal connections see.
class CubitBase : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

 public:
  explicit CubitBase(QObject* parent = nullptr) : QObject(parent) {}

  bool isClosed() const { return closed_; }
  // After close the state never changes again. Work still running checks this after each wait.
  virtual void close() {
    if (closed_) return;
    closed_ = true;
    emit closedChanged();
  }

 signals:
  void stateChanged();
  void closedChanged();

 private:
  bool closed_ = false;
};

// A state holder: one immutable state value, replaced as a whole. A state equal to the current
// one changes nothing; nothing changes after close.
template <class State>
class Cubit : public CubitBase {
 public:
  explicit Cubit(State initial, QObject* parent = nullptr) : CubitBase(parent), state_(std::move(initial)) {}

  const State& state() const { return state_; }

 protected:
  // Returns whether the state changed.
  bool emitState(State next) {
    if (isClosed() || next == state_) return false;
    state_ = std::move(next);
    emit stateChanged();
    return true;
  }

 private:
  State state_;
};

}  // namespace velmora
