#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace velmora {

// Rounds the corners of whatever lies below it by painting the four corners outside a rounded
// rectangle of `radius` in `color`, the colour the shape sits on. Qt Quick clips only to
// rectangles without shader effects (which the software renderer lacks); this keeps cards and
// thumbnails, pictures included, in their rounded shape at the cost of one small painted item.
class CornerMask : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)

 public:
  explicit CornerMask(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);

  void paint(QPainter* painter) override;

 signals:
  void colorChanged();
  void radiusChanged();

 private:
  QColor color_ = Qt::white;
  qreal radius_ = 0;
};

}  // namespace velmora
