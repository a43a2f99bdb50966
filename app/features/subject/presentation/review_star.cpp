#include "app/features/subject/presentation/review_star.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace velmora {

ReviewStar::ReviewStar(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ReviewStar::setFilled(bool filled) {
  if (filled == filled_) return;
  filled_ = filled;
  emit filledChanged();
  update();
}

void ReviewStar::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void ReviewStar::paint(QPainter* painter) {
  const qreal side = std::min(width(), height());
  if (side <= 0) return;
  // The outline's stroke, also used to round the filled star's points.
  const qreal stroke = side * 0.09;
  const qreal outer = side / 2 - stroke;
  const qreal inner = outer * 0.45;
  const QPointF centre(width() / 2, height() / 2 + side * 0.03);
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(color_, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(filled_ ? QBrush(color_) : Qt::NoBrush);
  painter->drawPath(path);
}

}  // namespace velmora
