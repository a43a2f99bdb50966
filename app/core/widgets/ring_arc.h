#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace velmora {

// A determinate progress ring: a full circle in `track`, and over it `percent` of a turn in
// `arc`, from the top, clockwise, both with round caps.
class RingArc : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int percent READ percent WRITE setPercent NOTIFY changed)
  Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
  Q_PROPERTY(QColor track READ track WRITE setTrack NOTIFY changed)
  Q_PROPERTY(QColor arc READ arc WRITE setArc NOTIFY changed)

 public:
  explicit RingArc(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) { setAntialiasing(true); }

  int percent() const { return percent_; }
  void setPercent(int p);
  qreal strokeWidth() const { return strokeWidth_; }
  void setStrokeWidth(qreal w);
  QColor track() const { return track_; }
  void setTrack(const QColor& c);
  QColor arc() const { return arc_; }
  void setArc(const QColor& c);

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  int percent_ = 0;
  qreal strokeWidth_ = 4;
  QColor track_;
  QColor arc_;
};

}  // namespace velmora
