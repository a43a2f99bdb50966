#include "app/features/for_you/presentation/for_you_art.h"

#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace velmora {

namespace {

constexpr qreal domeRatio = 0.6287624984632695;

}  // namespace

DomeArc::DomeArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
}

void DomeArc::paint(QPainter* p) {
  const qreal w = width();
  const qreal h = height();
  const qreal ovalWidth = w / domeRatio;
  p->setRenderHint(QPainter::Antialiasing);
  p->setClipRect(QRectF(0, 0, w, h));
  p->setPen(Qt::NoPen);
  p->setBrush(AppColors::paper());
  p->drawEllipse(QPointF(w / 2, h), ovalWidth / 2, h);
}

EssentialsCardArt::EssentialsCardArt(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
  connect(Scale::instance(), &Scale::factorChanged, this, [this] { update(); });
}

void EssentialsCardArt::paintFace(QPainter* p, qreal w, qreal h) {
  QPen pen(AppColors::withAlpha(AppColors::blackPearl(), 0.55));
  pen.setWidthF(0.1 * h);
  pen.setCapStyle(Qt::RoundCap);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  // Angles as a circle measures them (clockwise from three o'clock, y down); QPainter counts
  // sixteenths of a degree anticlockwise.
  const auto arc = [p](const QRectF& r, qreal start, qreal sweep) {
    QPainterPath path;
    path.arcMoveTo(r, -qRadiansToDegrees(start));
    path.arcTo(r, -qRadiansToDegrees(start), -qRadiansToDegrees(sweep));
    p->drawPath(path);
  };
  arc(QRectF(QPointF(0.2 * w, 0), QPointF(0.4 * w, 0.3 * h)), 0, 3.14159);
  arc(QRectF(QPointF(0.6 * w, 0), QPointF(0.8 * w, 0.3 * h)), 0, 3.14159);
  arc(QRectF(QPointF(0, 0.18 * h), QPointF(w, 0.98 * h)), 0.25, 2.64);
}

void EssentialsCardArt::paint(QPainter* p) {
  const qreal s = Scale::factor();
  const qreal w = width();
  const qreal h = height();
  const QColor mustard = AppColors::mustardMusketeers();
  p->setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, w, h), 15 * s, 15 * s);
  p->setClipPath(clip);

  QLinearGradient back(QPointF(0, h / 2), QPointF(w, 0));
  back.setColorAt(0, mustard);
  back.setColorAt(1, AppColors::lerp(mustard, Qt::white, 0.5));
  p->fillRect(QRectF(0, 0, w, h), back);

  const qreal d = 1.05 * h;
  const QRectF circle(w + 0.22 * d - d, h + 0.42 * d - d, d, d);
  QLinearGradient round(circle.topLeft(), circle.bottomRight());
  round.setColorAt(0, AppColors::withAlpha(mustard, 0.95));
  round.setColorAt(1, AppColors::lerp(mustard, AppColors::hauteCouture(), 0.4));
  p->setPen(Qt::NoPen);
  p->setBrush(round);
  p->drawEllipse(circle);

  const qreal f = 0.26 * h;
  p->save();
  p->translate(w - 14 * s - 2.8 * f, h - 0.2 * h - f);
  paintFace(p, 2.8 * f, f);
  p->restore();
}

}  // namespace velmora
