#pragma once

#include "app/core/utils/clock.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// A duration as hours, minutes and seconds ("01:01:01"), the seconds rounded up; hours keep
// counting past a day ("36:00:00").
QString clockText(std::chrono::milliseconds duration);

// What a countdown to `opensAt` says at `now`.
QString countdownText(const std::optional<QDateTime>& opensAt, const QDateTime& now);

// The time the purchase screens count with: the local wall time and the clock their one-second
// ticks wait on. Pages hand one to their countdowns; tests hand one over a fake clock.
class CountdownClock : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the pages")
 public:
  CountdownClock(std::shared_ptr<Clock> ticks, std::function<QDateTime()> wall, QObject* parent = nullptr)
      : QObject(parent), ticks_(std::move(ticks)), wall_(std::move(wall)) {}
  // The system's clocks.
  static CountdownClock* system(QObject* parent);

  QDateTime now() const { return wall_(); }
  const std::shared_ptr<Clock>& ticks() const { return ticks_; }

 private:
  std::shared_ptr<Clock> ticks_;
  std::function<QDateTime()> wall_;
};

// The countdown to a package's opening: while the opening lies ahead it ticks once a second and
// refreshes `text`; on the first tick at or after the opening it stops and emits `opened` (at most
// once per start). It (re)starts when it is complete and whenever `opensAt` changes, and stops
// when it goes. `opensAt` takes a date-time; anything else counts as absent.
class OpeningCountdown : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QVariant opensAt READ opensAt WRITE setOpensAt NOTIFY opensAtChanged FINAL)
  Q_PROPERTY(velmora::CountdownClock* clock READ clock WRITE setClock NOTIFY clockChanged FINAL)
  Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
  Q_PROPERTY(bool counting READ counting NOTIFY textChanged FINAL)

 public:
  explicit OpeningCountdown(QObject* parent = nullptr);
  ~OpeningCountdown() override;

  QVariant opensAt() const;
  void setOpensAt(const QVariant& value);
  CountdownClock* clock() const { return clock_; }
  void setClock(CountdownClock* clock);
  QString text() const;
  bool counting() const;
  // Whether a one-second timer is running.
  bool ticking() const { return run_ != nullptr; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void opensAtChanged();
  void clockChanged();
  void textChanged();
  void opened();

 private:
  struct Run {
    bool cancelled = false;
  };
  void start();
  void cancel();
  void tick();
  static QCoro::Task<void> loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> ticks, OpeningCountdown* self);
  CountdownClock* effectiveClock();

  std::optional<QDateTime> opensAt_;
  CountdownClock* clock_ = nullptr;
  CountdownClock* systemClock_ = nullptr;
  bool complete_ = false;
  std::shared_ptr<Run> run_;
};

// The shared colours of a picked choice and the clock text, for the views.
class PackageKit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor picked READ picked CONSTANT FINAL)
  Q_PROPERTY(QColor pickedWash READ pickedWash CONSTANT FINAL)
  Q_PROPERTY(QColor pickedInk READ pickedInk CONSTANT FINAL)
 public:
  explicit PackageKit(QObject* parent = nullptr) : QObject(parent) {}
  static QColor picked() { return QColor(0xFF, 0xC9, 0x33); }
  static QColor pickedWash();
  static QColor pickedInk();
};

}  // namespace velmora
