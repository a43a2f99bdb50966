#include "app/features/auth/presentation/scallop_badge.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace velmora {

ScallopBadge::ScallopBadge(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

QPainterPath ScallopBadge::outline(double w, double h) {
  const QPointF centre(w / 2, h / 2);
  QPainterPath path;
  for (int d = 0; d <= 360; ++d) {
    const double theta = d * std::numbers::pi / 180;
    const double r = (w / 2) * (0.955 + 0.045 * std::cos(14 * theta));
    const QPointF p = centre + QPointF(r * std::cos(theta), r * std::sin(theta));
    if (d == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void ScallopBadge::setColor(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  emit colorChanged();
  update();
}

void ScallopBadge::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(outline(width(), height()), color_);
}

}  // namespace velmora
