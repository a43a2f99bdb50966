#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickItem>

namespace velmora {

// Rounds the corners of whatever lies below it by covering the four corners outside a rounded
// rectangle of `radius` with `color`, the colour the shape sits on. Qt Quick clips only to
// rectangles without shader effects (which the software renderer lacks); this keeps cards and
// thumbnails, pictures included, in their rounded shape. One corner is painted once, into a
// texture of the radius's size, and drawn mirrored at the four corners. Masks of the same window,
// pixel radius and colour share that texture: a screen of many cards paints and uploads it once,
// and the scene graph draws all their corners in one batch.
class CornerMask : public QQuickItem {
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

  // The top-left corner outside a circle of `pixels` radius, `pixels` square, in `color`; the
  // other corners are this one mirrored.
  static QImage cornerImage(int pixels, const QColor& color);

 signals:
  void colorChanged();
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QColor color_ = Qt::white;
  qreal radius_ = 0;
};

}  // namespace velmora
