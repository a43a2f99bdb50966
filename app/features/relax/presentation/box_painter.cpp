/*
 * Draws the breathing box from four properties whose setters each skip equal values, then signal
 * and schedule a repaint. Painting rebuilds the outline from the item's current size, so a resize
 * needs no stored path, and finds every point on it by distance.
 */
#include "app/features/relax/presentation/box_painter.h"

#include <QPainter>

#include <cmath>

namespace velmora {

namespace {
constexpr qreal kStroke = 6;
constexpr qreal kDotRadius = 11;
}  // namespace

void BoxPainter::setProgress(qreal p) {
  // Floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  p = p - std::floor(p);
  // Both sides are raised by 1 because qFuzzyCompare is unreliable when a value is 0, which is
  // where each lap starts.
  if (qFuzzyCompare(1 + p, 1 + progress_)) return;
  progress_ = p;
  emit changed();
  update();
}

void BoxPainter::setFactor(qreal s) {
  if (qFuzzyCompare(s, scale_)) return;
  scale_ = s;
  emit changed();
  update();
}

void BoxPainter::setTrack(const QColor& c) {
  if (c == track_) return;
  track_ = c;
  emit changed();
  update();
}

void BoxPainter::setInk(const QColor& c) {
  if (c == ink_) return;
  ink_ = c;
  emit changed();
  update();
}

QPainterPath BoxPainter::outline(const QSizeF& size, qreal scale) {
  const qreal inset = 8 * scale;
  const qreal radius = 18 * scale;
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset), radius, radius);
  return path;
}

QPointF BoxPainter::pointAt(const QPainterPath& path, qreal progress) {
  // A path's percent does not grow evenly with distance on curves, so the length is converted
  // first; otherwise the dot would change speed in the corners.
  return path.pointAtPercent(path.percentAtLength(progress * path.length()));
}

void BoxPainter::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QPainterPath path = outline(size(), scale_);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(track_, kStroke));
  painter->drawPath(path);

  // The travelled part, traced point by point along the outline.
  const qreal length = path.length();
  const qreal travelled = progress_ * length;
  if (travelled > 0) {
    QPainterPath done;
    done.moveTo(pointAt(path, 0));
    // One point per unit of length: with 100 units travelled, lines run through 1 to 99 and the
    // next line adds the exact end.
    for (qreal at = 1; at < travelled; at += 1) done.lineTo(path.pointAtPercent(path.percentAtLength(at)));
    done.lineTo(pointAt(path, progress_));
    painter->setPen(QPen(ink_, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(done);
  }
  // Without this the last pen would outline the dot and make it larger.
  painter->setPen(Qt::NoPen);
  painter->setBrush(ink_);
  painter->drawEllipse(pointAt(path, progress_), kDotRadius, kDotRadius);
}

}  // namespace velmora
