#include "app/features/search/presentation/corner_mask.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

CornerMask::CornerMask(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
  connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void CornerMask::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void CornerMask::setRadius(qreal radius) {
  if (qFuzzyCompare(radius, radius_)) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

void CornerMask::paint(QPainter* painter) {
  if (width() <= 0 || height() <= 0 || radius_ <= 0) return;
  painter->setRenderHint(QPainter::Antialiasing);
  QPainterPath outside;
  outside.addRect(QRectF(0, 0, width(), height()));
  QPainterPath inside;
  inside.addRoundedRect(QRectF(0, 0, width(), height()), radius_, radius_);
  painter->fillPath(outside.subtracted(inside), color_);
}

}  // namespace velmora
