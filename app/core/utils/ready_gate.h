#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace velmora {

// Something that becomes ready once and stays so (the kept session restored at start-up, say).
// Waiting costs nothing once it is open.
class ReadyGate : public QObject {
  Q_OBJECT
 public:
  explicit ReadyGate(bool ready = false, QObject* parent = nullptr) : QObject(parent), ready_(ready) {}

  bool isReady() const { return ready_; }
  // How many waits are under way.
  int waiters() const { return waiters_; }
  void open() {
    if (ready_) return;
    ready_ = true;
    emit opened();
  }
  // Completes once the gate is open (at once when it is); never when the gate goes first.
  QCoro::Task<void> wait() {
    if (ready_) co_return;
    QPointer<ReadyGate> self(this);
    ++waiters_;
    while (self && !self->ready_) co_await qCoro(this, &ReadyGate::opened);
    if (self) --self->waiters_;
  }

 signals:
  void opened();

 private:
  bool ready_;
  int waiters_ = 0;
};

}  // namespace velmora
