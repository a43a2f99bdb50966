#pragma once

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickPaintedItem>

namespace velmora {

// The swinging ball of the progress card, laid over the whole card: drawn in the card's 364 × 327
// design units, clipped to the band around its curve, with its shadow. While it is in a visible window it asks for a
// frame after every frame and reads the time since it first drew; `elapsed` may also be set by hand.
class ProgressBallItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProgressBall)
  Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged FINAL)
  // Whether frames drive `elapsed` (off in tests that set it).
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)

 public:
  explicit ProgressBallItem(QQuickItem* parent = nullptr);

  double elapsed() const { return elapsed_; }
  void setElapsed(double seconds);
  bool running() const { return running_; }
  void setRunning(bool running);

  void paint(QPainter* painter) override;

 signals:
  void elapsedChanged();
  void runningChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void onFrame();
  void attach(QQuickWindow* window);

  double elapsed_ = 0;
  bool running_ = true;
  QElapsedTimer clock_;
  QMetaObject::Connection frames_;
};

}  // namespace velmora
