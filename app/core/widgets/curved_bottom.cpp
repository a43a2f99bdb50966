#include "app/core/widgets/curved_bottom.h"

#include <QPainter>

namespace velmora {

CurvedBottom::CurvedBottom(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  // A new size is a new shape.
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void CurvedBottom::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

QPainterPath CurvedBottom::shape(QSizeF size) {
  const double w = size.width();
  const double h = size.height();
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(w, 0);
  path.lineTo(w, h);
  path.quadTo(w / 2, h - rise, 0, h);
  path.closeSubpath();
  return path;
}

void CurvedBottom::paint(QPainter* painter) {
  if (width() <= 0 || height() <= 0) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(shape(size()), color_);
}

}  // namespace velmora
