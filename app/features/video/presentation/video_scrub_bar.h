#pragma once

#include "app/features/video/domain/player_controller.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace velmora {

// The lesson player's seek bar: the whole length, the buffered part and the played part on one
// line, with a round thumb at the play position. The pointer going down seeks there; a drag then
// moves only the thumb and seeks once, where it is released. It follows the controller's value, except during a drag.
// Its lengths are plain pixels, not scaled.
class VideoScrubBar : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velmora::PlayerController* controller READ controller WRITE setController NOTIFY controllerChanged)
  Q_PROPERTY(QColor playedColor MEMBER playedColor_ WRITE setPlayedColor NOTIFY colorsChanged)
  Q_PROPERTY(QColor bufferedColor MEMBER bufferedColor_ WRITE setBufferedColor NOTIFY colorsChanged)
  Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor_ WRITE setBackgroundColor NOTIFY colorsChanged)
  // The thumb's shadow colour (the palette's ink).
  Q_PROPERTY(QColor shadowColor MEMBER shadowColor_ WRITE setShadowColor NOTIFY colorsChanged)
  Q_PROPERTY(bool allowScrubbing MEMBER allowScrubbing_ NOTIFY allowScrubbingChanged)
  Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
  Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
  Q_PROPERTY(qreal thumbRadius MEMBER thumbRadius_ NOTIFY colorsChanged)
  Q_PROPERTY(double played READ played NOTIFY drawn)
  Q_PROPERTY(double buffered READ buffered NOTIFY drawn)
  Q_PROPERTY(bool dragging READ dragging NOTIFY drawn)

 public:
  // The line's own height, without the insets.
  static constexpr qreal barHeight = 18;

  explicit VideoScrubBar(QQuickItem* parent = nullptr);

  PlayerController* controller() const { return controller_; }
  void setController(PlayerController* controller);
  void setPlayedColor(const QColor& c) { setColour(playedColor_, c); }
  void setBufferedColor(const QColor& c) { setColour(bufferedColor_, c); }
  void setBackgroundColor(const QColor& c) { setColour(backgroundColor_, c); }
  void setShadowColor(const QColor& c) { setColour(shadowColor_, c); }
  qreal topInset() const { return topInset_; }
  void setTopInset(qreal inset);
  qreal bottomInset() const { return bottomInset_; }
  void setBottomInset(qreal inset);
  double played() const { return fractions_.played; }
  double buffered() const { return fractions_.buffered; }
  bool dragging() const { return dragging_; }

  void paint(QPainter* painter) override;

 signals:
  void controllerChanged();
  void colorsChanged();
  void allowScrubbingChanged();
  void insetsChanged();
  // The fractions were worked out again.
  void drawn();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void setColour(QColor& field, const QColor& value);
  void rebuild();
  void followPointer(qreal x);
  bool scrubbable() const;

  QPointer<PlayerController> controller_;
  QColor playedColor_ = Qt::white;
  QColor bufferedColor_ = QColor(255, 255, 255, 102);
  QColor backgroundColor_ = QColor(255, 255, 255, 51);
  QColor shadowColor_ = Qt::black;
  bool allowScrubbing_ = true;
  qreal topInset_ = 0;
  qreal bottomInset_ = 0;
  qreal thumbRadius_ = 6;

  bool pressed_ = false;
  bool dragging_ = false;
  qreal pressX_ = 0;
  double dragValue_ = 0;
  struct Fractions {
    double played = 0;
    double buffered = 0;
  } fractions_;
};

}  // namespace velmora
