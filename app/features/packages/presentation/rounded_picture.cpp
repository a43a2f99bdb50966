/*
 * Draws a picture from the resources, scaled to fill the item and clipped to rounded corners, and
 * repaints when the source or the radius changes.
 */
#include "app/features/packages/presentation/rounded_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

RoundedPicture::RoundedPicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

// A URL of another scheme is kept as the source but leaves the image null, so `ready` is false and
// nothing is painted.
void RoundedPicture::setSource(const QUrl& source) {
  if (source == source_) return;
  source_ = source;
  // Only pictures shipped in the resources.
  image_ = source.scheme() == QLatin1String("qrc") ? QImage(QLatin1Char(':') + source.path()) : QImage();
  emit sourceChanged();
  update();
}

void RoundedPicture::setRadius(qreal radius) {
  if (qFuzzyCompare(radius, radius_)) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

void RoundedPicture::paint(QPainter* painter) {
  if (image_.isNull() || width() <= 0 || height() <= 0) return;
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, width(), height()), radius_, radius_);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setClipPath(clip);
  // The larger ratio covers both sides: a 100x100 picture in a 200x100 box gets scale 2 and is
  // drawn 200x200 from y = -50.
  const qreal scale = std::max(width() / image_.width(), height() / image_.height());
  const QSizeF drawn(image_.width() * scale, image_.height() * scale);
  painter->drawImage(QRectF(QPointF(0, (height() - drawn.height()) / 2), drawn), image_);
}

}  // namespace velmora
