/*
 * Fits an image within a square bound and encodes it in memory.
 */
#include "app/core/media/picture_scaling.h"

#include <QBuffer>

namespace velmora {

PickedPicture encodePicture(const QImage& image, int maxSide, int quality, const QString& baseName) {
  QImage scaled = image;
  // With maxSide 800, a 3000 by 2000 image becomes 800 by 533.
  if (image.width() > maxSide || image.height() > maxSide)
    scaled = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const bool png = scaled.hasAlphaChannel();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // PNG is lossless, so it gets the default setting, -1, instead of the quality.
  scaled.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : quality);
  return {bytes, baseName + (png ? QStringLiteral(".png") : QStringLiteral(".jpg")), QString()};
}

}  // namespace velmora
