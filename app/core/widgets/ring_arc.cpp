/*
 * Draws a progress ring as two strokes in one square box, the track circle and then the arc over
 * it, repainting when a setter changes a value.
 */
#include "app/core/widgets/ring_arc.h"

#include <QPainter>

namespace velmora {

void RingArc::setPercent(int p) {
  if (p == percent_) return;
  percent_ = p;
  emit changed();
  update();
}

void RingArc::setStrokeWidth(qreal w) {
  if (w == strokeWidth_) return;
  strokeWidth_ = w;
  emit changed();
  update();
}

void RingArc::setTrack(const QColor& c) {
  if (c == track_) return;
  track_ = c;
  emit changed();
  update();
}

void RingArc::setArc(const QColor& c) {
  if (c == arc_) return;
  arc_ = c;
  emit changed();
  update();
}

void RingArc::paint(QPainter* painter) {
  const qreal side = std::min(width(), height());
  if (side <= strokeWidth_) return;
  painter->setRenderHint(QPainter::Antialiasing);
  // The pen straddles the box's edge, so half its width stays free: side 40 and stroke 4 give a
  // 36-wide box at 2.
  const qreal inset = strokeWidth_ / 2;
  const QRectF box(inset, inset, side - strokeWidth_, side - strokeWidth_);
  painter->setPen(QPen(track_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
  painter->drawEllipse(box);
  // Clamped for drawing only; the property keeps the value it was given.
  const int p = std::clamp(percent_, 0, 100);
  if (p == 0) return;
  // A negative span runs clockwise: 25 percent gives -1440, a quarter turn.
  painter->setPen(QPen(arc_, strokeWidth_, Qt::SolidLine, Qt::RoundCap));
  // Qt's angles are in 1/16 degree, counter-clockwise from 3 o'clock.
  painter->drawArc(box, 90 * 16, -p * 360 * 16 / 100);
}

}  // namespace velmora
