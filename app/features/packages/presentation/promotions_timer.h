#pragma once

#include "app/core/utils/clock.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>

#include <memory>

namespace velmora {

// The promotions' repeating timer, on the clock of the app's promotions feed (the system clock
// when the engine has no app), so the views' rotation and paging are driven by hand in tests. Like
// a QML `Timer` with `repeat`: it fires every `interval` ms while `running`; turning it on, or a new
// interval, starts the period afresh.
class PromotionsTimer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged FINAL)
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)

 public:
  explicit PromotionsTimer(QObject* parent = nullptr) : QObject(parent) {}
  ~PromotionsTimer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool running() const { return running_; }
  void setRunning(bool running);
  // Whether a period is under way.
  bool ticking() const { return run_ != nullptr; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void intervalChanged();
  void runningChanged();
  void triggered();

 private:
  struct Run {
    bool cancelled = false;
  };
  void restart();
  void cancel();
  static QCoro::Task<void> loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> clock, int interval,
                                PromotionsTimer* self);

  int interval_ = 1000;
  bool running_ = false;
  bool complete_ = false;
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Run> run_;
};

}  // namespace velmora
