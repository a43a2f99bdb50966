/*
 * Fills a ten-lobed closed outline with the current colour; a new colour schedules a repaint.
 */
#include "app/features/home/presentation/loader_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

LoaderPainter::LoaderPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void LoaderPainter::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

QPainterPath LoaderPainter::outline(qreal side) {
  QPainterPath path;
  const qreal h = side / 2;
  for (int i = 0; i <= 360; ++i) {
    const qreal a = i * std::numbers::pi / 180;
    // With a side of 100, h is 50: the radius is 50 at 0 degrees, a lobe's tip, and 36 at 18
    // degrees, the dip before the next.
    const qreal r = h * (0.86 + 0.14 * std::cos(10 * a));
    const QPointF p(h + r * std::cos(a), h + r * std::sin(a));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void LoaderPainter::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(color_);
  // The shorter side keeps the shape whole in an item that is not square, drawn from the top left
  // corner.
  painter->drawPath(outline(std::min(width(), height())));
}

}  // namespace velmora
