/*
 * Paints a badge in two layers, the filled shape and then the glyph on top, both laid out as
 * fractions of one side length so that they scale together. The item keeps a metric and, when it
 * was chosen by name, the preset's name too. A palette change rebuilds a named preset with the new
 * colours, while a metric set directly keeps its own. Both setters end in update(), which leads to
 * paint() and from there to paintMetric().
 */
#include "app/core/widgets/metric_badge.h"

#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr QColor kGold(0xD4, 0xA7, 0x2C);

// Angles grow clockwise on screen (y down), as QPainterPath::arcTo's do not: it takes them
// counter-clockwise, so they are negated.
void paintShape(QPainter* p, BadgeShape shape, const QColor& fill, qreal w) {
  const QPointF c(w / 2, w / 2);
  p->setPen(Qt::NoPen);
  p->setBrush(fill);
  switch (shape) {
    case BadgeShape::arch: {
      QPainterPath path;
      path.moveTo(0, w);
      path.lineTo(0, w / 2);
      // Starts at the left edge and sweeps clockwise over the top to the right edge, ending at (w,
      // w/2), from where the straight side goes down.
      path.arcTo(QRectF(0, 0, w, w), 180, -180);
      path.lineTo(w, w);
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeShape::circle:
      p->drawEllipse(c, w / 2, w / 2);
      break;
    case BadgeShape::diamond: {
      p->save();
      p->translate(c);
      p->rotate(45);
      // Turned by 45 degrees, the square's diagonal spans the badge. For w = 100 the side is 72
      // and the diagonal about 102, but the rounded corners take about 4 off each tip, which
      // leaves about 94.
      const qreal side = 0.72 * w;
      p->drawRoundedRect(QRectF(-side / 2, -side / 2, side, side), 0.1 * w, 0.1 * w);
      p->restore();
      break;
    }
    case BadgeShape::squircle:
      p->drawRoundedRect(QRectF(0, 0, w, w), 0.3 * w, 0.3 * w);
      break;
    case BadgeShape::burst: {
      QPainterPath path;
      for (int k = 0; k < 16; ++k) {
        // Sixteen corners, 22.5 degrees apart, starting at the top. Even ones lie on the outer
        // radius and odd ones on the inner, which makes eight points; k = 4 is at 0 degrees, the
        // rightmost point.
        const qreal angle = (-90 + k * 22.5) * std::numbers::pi / 180;
        const qreal r = (k % 2 == 0 ? 0.5 : 0.4) * w;
        const QPointF v(c.x() + std::cos(angle) * r, c.y() + std::sin(angle) * r);
        k == 0 ? path.moveTo(v) : path.lineTo(v);
      }
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeShape::coin:
      // Painted from the outside in: the smaller disc covers the gold one except for a rim. For w
      // = 100 the rim is 4.5 wide, and the ring inside it is a 2.5 wide line at radius 40.
      p->setBrush(kGold);
      p->drawEllipse(c, 0.5 * w, 0.5 * w);
      p->setBrush(fill);
      p->drawEllipse(c, 0.455 * w, 0.455 * w);
      p->setBrush(Qt::NoBrush);
      p->setPen(QPen(kGold, 0.025 * w));
      p->drawEllipse(c, 0.4 * w, 0.4 * w);
      p->setPen(Qt::NoPen);
      break;
  }
}

void paintGlyph(QPainter* p, const Metric& m, qreal w, const QFont& atFont, qreal textScale) {
  QColor accent = m.accent;
  // The glyph is opaque even when the accent has some transparency; the change is made to a copy.
  accent.setAlphaF(1.0);
  // Maps fractions of the side to painter coordinates: for w = 40, P(.5, .2) is (20, 8).
  const auto P = [w](qreal x, qreal y) { return QPointF(x * w, y * w); };
  const QPointF c(w / 2, w / 2);
  p->setPen(Qt::NoPen);
  p->setBrush(accent);
  const QPen outline(accent, 0.07 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (m.glyph) {
    case BadgeGlyph::flame: {
      // Runs clockwise from the tip, down the right side and up the left, then dips to a notch at
      // (.5, .46) before it returns to the tip.
      QPainterPath path(P(.5, .2));
      path.cubicTo(P(.62, .36), P(.76, .44), P(.76, .62));
      path.cubicTo(P(.76, .76), P(.64, .82), P(.5, .82));
      path.cubicTo(P(.36, .82), P(.24, .76), P(.24, .62));
      path.cubicTo(P(.24, .5), P(.34, .44), P(.4, .34));
      path.cubicTo(P(.43, .4), P(.45, .44), P(.5, .46));
      path.cubicTo(P(.44, .36), P(.46, .28), P(.5, .2));
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeGlyph::clock: {
      // From 3 o'clock, three quarters clockwise: the quarter up to 12 o'clock stays open.
      QPainterPath path(c);
      const qreal r = 0.27 * w;
      // The path starts at the centre, so arcTo first adds a line out to 3 o'clock; closing it
      // then makes a filled wedge and not just an arc.
      path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -270);
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeGlyph::hourglass: {
      QPainterPath path(P(.26, .3));
      path.lineTo(P(.74, .3));
      // The sides curve in to a waist between x = .44 and .56, so the two halves stay joined.
      path.quadTo(P(.74, .46), P(.56, .5));
      path.quadTo(P(.74, .54), P(.74, .7));
      path.lineTo(P(.26, .7));
      path.quadTo(P(.26, .54), P(.44, .5));
      path.quadTo(P(.26, .46), P(.26, .3));
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeGlyph::target:
      p->setBrush(Qt::NoBrush);
      p->setPen(outline);
      // For w = 100 the pen is 7 wide, so the rings cover radii 24.5 to 31.5 and 11.5 to 18.5,
      // clear of each other and of the dot of radius 4.5.
      p->drawEllipse(c, 0.28 * w, 0.28 * w);
      p->drawEllipse(c, 0.15 * w, 0.15 * w);
      p->setPen(Qt::NoPen);
      p->setBrush(accent);
      p->drawEllipse(c, 0.045 * w, 0.045 * w);
      break;
    case BadgeGlyph::sparkle: {
      QPainterPath path(P(.5, .2));
      path.quadTo(P(.57, .43), P(.8, .5));
      path.quadTo(P(.57, .57), P(.5, .8));
      path.quadTo(P(.43, .57), P(.2, .5));
      path.quadTo(P(.43, .43), P(.5, .2));
      path.closeSubpath();
      p->drawPath(path);
      break;
    }
    case BadgeGlyph::gauge: {
      const QPointF g = P(.5, .62);
      const qreal r = 0.25 * w;
      QPainterPath arc;
      // Moves to the left end of the arc first; arcTo alone would draw a line there from the
      // path's origin.
      arc.arcMoveTo(QRectF(g.x() - r, g.y() - r, 2 * r, 2 * r), 180);
      arc.arcTo(QRectF(g.x() - r, g.y() - r, 2 * r, 2 * r), 180, -180);
      p->setBrush(Qt::NoBrush);
      // The flat cap ends the thick band level with the hub's centre; another cap would reach
      // below it.
      p->setPen(QPen(accent, 0.15 * w, Qt::SolidLine, Qt::FlatCap));
      p->drawPath(arc);
      p->setPen(Qt::NoPen);
      p->setBrush(accent);
      p->drawEllipse(g, 0.07 * w, 0.07 * w);
      break;
    }
    case BadgeGlyph::lotus: {
      p->setBrush(Qt::NoBrush);
      p->setPen(QPen(accent, 0.035 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      const QPointF root = P(.5, .7);
      // One upright petal with its root at the origin, so that rotating the painter fans it out
      // around the root point.
      QPainterPath petal(QPointF(0, 0));
      petal.quadTo(QPointF(-.15 * w, -.2 * w), QPointF(0, -.4 * w));
      petal.quadTo(QPointF(.15 * w, -.2 * w), QPointF(0, 0));
      petal.closeSubpath();
      for (const qreal turn : {-62.0, 62.0, -31.0, 31.0, 0.0}) {
        // Saved and restored for each petal, since the turns are absolute and would otherwise add
        // up.
        p->save();
        p->translate(root);
        p->rotate(turn);
        p->drawPath(petal);
        p->restore();
      }
      QPainterPath base(P(.3, .76));
      base.quadTo(P(.5, .84), P(.7, .76));
      p->drawPath(base);
      break;
    }
    case BadgeGlyph::book: {
      // The two pages mirror each other about x = .5 and share the spine from y = .34 to .72.
      QPainterPath left(P(.5, .34));
      left.quadTo(P(.38, .26), P(.24, .3));
      left.lineTo(P(.24, .68));
      left.quadTo(P(.38, .64), P(.5, .72));
      left.closeSubpath();
      QPainterPath right(P(.5, .34));
      right.quadTo(P(.62, .26), P(.76, .3));
      right.lineTo(P(.76, .68));
      right.quadTo(P(.62, .64), P(.5, .72));
      right.closeSubpath();
      p->drawPath(left);
      p->drawPath(right);
      break;
    }
    case BadgeGlyph::bubble: {
      p->drawRoundedRect(QRectF(P(.25, .28), P(.75, .62)), 0.12 * w, 0.12 * w);
      // The tail starts above the body's lower edge at .62, so the two overlap without a gap.
      const QPointF tail[3] = {P(.34, .58), P(.34, .74), P(.5, .6)};
      p->drawPolygon(tail, 3);
      // The dots take the badge's fill, so they look like holes in the bubble.
      p->setBrush(m.fill);
      for (const qreal x : {.39, .5, .61}) p->drawEllipse(P(x, .45), 0.032 * w, 0.032 * w);
      break;
    }
    case BadgeGlyph::at: {
      QFont font = atFont;
      // Half the side times the text scale: w = 40 at 1.25 gives 25 pixels. At least 1, as QFont
      // does not accept a pixel size of 0.
      font.setPixelSize(std::max(1, qRound(w / 2 * textScale)));
      font.setWeight(QFont::Bold);
      p->setFont(font);
      p->setPen(accent);
      const QFontMetricsF fm(font);
      const QString at = QStringLiteral("@");
      const QRectF box(0, 0, fm.horizontalAdvance(at), fm.height());
      p->drawText(QRectF(c.x() - box.width() / 2, c.y() - box.height() / 2, box.width(), box.height()), Qt::AlignCenter,
                  at);
      break;
    }
  }
}

}  // namespace

MetricBadge::MetricBadge(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  metric_ = Metric::streak(currentColors());
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &MetricBadge::refresh);
  // The factor reaches the painting as the text scale, so a change needs a repaint even when the
  // item's size stays the same.
  connect(Scale::instance(), &Scale::factorChanged, this, [this] { update(); });
}

MetricColors MetricBadge::currentColors() {
  // In the order in which MetricColors declares its members.
  return {AppColors::threeAmInShibuya(), AppColors::nautilus(), AppColors::mustardMusketeers(),
          AppColors::hauteCouture(), AppColors::openBook()};
}

void MetricBadge::setMetric(const Metric& m) {
  // Cleared before the comparison: even an equal metric ends the preset, so a later palette change
  // does not replace it.
  preset_.clear();
  if (m == metric_) return;
  metric_ = m;
  emit metricChanged();
  update();
}

void MetricBadge::setPreset(const QString& name) {
  preset_ = name;
  refresh();
}

void MetricBadge::refresh() {
  // Without a preset name the metric stays as it is, and only the signal and the repaint follow.
  if (!preset_.isEmpty()) metric_ = Metric::preset(preset_, currentColors());
  emit metricChanged();
  update();
}

void MetricBadge::paint(QPainter* painter) {
  // The badge is a square on the shorter side, placed at the top left: an item of 60 by 40 gets a
  // badge of 40 with the space left at its right.
  paintMetric(painter, metric_, std::min(width(), height()), QFont(QString::fromLatin1(AppText::sansFamily)),
              Scale::factor());
}

void MetricBadge::paintMetric(QPainter* painter, const Metric& metric, qreal w, const QFont& atFont, qreal textScale) {
  if (w <= 0) return;
  // Pairs with the restore below, so that the caller's pen, brush, font and render hints come back
  // unchanged.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  paintShape(painter, metric.shape, metric.fill, w);
  paintGlyph(painter, metric, w, atFont, textScale);
  painter->restore();
}

}  // namespace velmora
