#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

namespace velmora {

// The box of box breathing: a rounded square outline in `track`, the part of it from its start to
// `progress` of its length in `ink`, and an ink dot at that point. Repaints only on a change.
class BoxPainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY changed)
  Q_PROPERTY(qreal factor READ factor WRITE setFactor NOTIFY changed)
  Q_PROPERTY(QColor track READ track WRITE setTrack NOTIFY changed)
  Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)

 public:
  explicit BoxPainter(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) { setAntialiasing(true); }

  // A fraction of one lap, 0 ≤ progress < 1 (anything else is taken modulo 1).
  qreal progress() const { return progress_; }
  void setProgress(qreal p);
  // The app's scale factor (inset and corner radius scale; stroke and dot do not).
  qreal factor() const { return scale_; }
  void setFactor(qreal s);
  QColor track() const { return track_; }
  void setTrack(const QColor& c);
  QColor ink() const { return ink_; }
  void setInk(const QColor& c);

  // The outline on a canvas of `size`: inset 8 × scale, corners of 18 × scale.
  static QPainterPath outline(const QSizeF& size, qreal scale);
  // The point `progress` of the way along `path`.
  static QPointF pointAt(const QPainterPath& path, qreal progress);

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  qreal progress_ = 0;
  qreal scale_ = 1;
  QColor track_;
  QColor ink_;
};

}  // namespace velmora
