#pragma once

#include "app/core/rewards/mudra_reward.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace velmora {

// The overlay host's state: reward lists wait in announcement order and are celebrated one at
// a time, each list on its own (never merged).
class RewardOverlayState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The list being celebrated, as {amount, reason} maps; empty when idle.
  Q_PROPERTY(QVariantList showing READ showing NOTIFY showingChanged)
  // Changes with every list shown, so each gets a fresh celebration; 0 when idle.
  Q_PROPERTY(int showingKey READ showingKey NOTIFY showingChanged)
  Q_PROPERTY(bool active READ active NOTIFY showingChanged)
  Q_PROPERTY(int waiting READ waiting NOTIFY waitingChanged)
  // The bus it listens to; none until set.
  Q_PROPERTY(velmora::RewardBus* bus READ bus WRITE setBus NOTIFY busChanged)

 public:
  explicit RewardOverlayState(QObject* parent = nullptr);
  RewardOverlayState(RewardBus& bus, QObject* parent);

  RewardBus* bus() const { return bus_; }
  void setBus(RewardBus* bus);

  QVariantList showing() const;
  QList<MudraReward> showingRewards() const { return showing_; }
  int showingKey() const { return showingKey_; }
  bool active() const { return showingKey_ != 0; }
  int waiting() const { return static_cast<int>(queue_.size()); }

  void enqueue(const QList<MudraReward>& rewards);
  // The celebration ended: show the next list, or nothing.
  Q_INVOKABLE void next();

 signals:
  void showingChanged();
  void waitingChanged();
  void busChanged();

 private:
  QPointer<RewardBus> bus_;
  QMetaObject::Connection listening_;
  QList<QList<MudraReward>> queue_;
  QList<MudraReward> showing_;
  int showingKey_ = 0;
  int serial_ = 0;
};

// The celebration's 2.6-second timeline. `elapsed` is its clock: the view animates it from 0 to
// 2600 ms; tests set it directly.
class RewardTimeline : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal elapsed READ elapsed WRITE setElapsed NOTIFY changed)
  Q_PROPERTY(int total READ total WRITE setTotal NOTIFY changed)
  Q_PROPERTY(qreal t READ t NOTIFY changed)
  Q_PROPERTY(qreal pop READ pop NOTIFY changed)
  Q_PROPERTY(qreal count READ count NOTIFY changed)
  Q_PROPERTY(qreal fade READ fade NOTIFY changed)
  Q_PROPERTY(qreal button READ button NOTIFY changed)
  Q_PROPERTY(QString countText READ countText NOTIFY changed)
  Q_PROPERTY(int shownCount READ shownCount NOTIFY changed)
  Q_PROPERTY(bool continueLive READ continueLive NOTIFY changed)

 public:
  static constexpr qreal kDurationMs = 2600;

  using QObject::QObject;

  qreal elapsed() const { return elapsed_; }
  void setElapsed(qreal ms);
  int total() const { return total_; }
  void setTotal(int total);

  qreal t() const { return std::clamp(elapsed_ / kDurationMs, 0.0, 1.0); }
  qreal pop() const;
  qreal count() const;
  qreal fade() const;
  qreal button() const;
  int shownCount() const;
  QString countText() const { return QLatin1Char('+') + QString::number(shownCount()); }
  // "Continue" answers only from the midpoint of its fade-in.
  bool continueLive() const { return button() >= 0.5; }

  // A tap on the "Continue" band: emits done() and returns true when it is live.
  Q_INVOKABLE bool tapContinue();

  static int totalOf(const QList<MudraReward>& rewards);
  Q_INVOKABLE static int totalOf(const QVariantList& rewards);

 signals:
  void changed();
  void done();

 private:
  qreal elapsed_ = 0;
  int total_ = 0;
};

// The celebration's particles. Every paint reseeds the generator, so each frame shows the same
// particles, only further along.
class SparkleField : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal t READ t WRITE setT NOTIFY tChanged)
  // Five colours, used in turn: particle i takes entry i mod 5.
  Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged)
  Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY colorsChanged)

 public:
  explicit SparkleField(QQuickItem* parent = nullptr);

  qreal t() const { return t_; }
  void setT(qreal t);
  QList<QColor> colors() const { return colors_; }
  void setColors(const QList<QColor>& c);
  qreal cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(qreal r);

  void paint(QPainter* painter) override;

 signals:
  void tChanged();
  void colorsChanged();

 private:
  qreal t_ = 0;
  QList<QColor> colors_;
  qreal cornerRadius_ = 2;
};

namespace curves {
qreal interval(qreal a, qreal b, qreal t);
qreal elasticOut(qreal t, qreal period = 0.4);
// A cubic Bézier easing from (0, 0) to (1, 1) with control points (a, b) and (c, d).
qreal cubic(qreal a, qreal b, qreal c, qreal d, qreal t);
inline qreal easeOutCubic(qreal t) { return cubic(0.215, 0.61, 0.355, 1.0, t); }
inline qreal easeOut(qreal t) { return cubic(0.0, 0.0, 0.58, 1.0, t); }
}  // namespace curves

}  // namespace velmora
