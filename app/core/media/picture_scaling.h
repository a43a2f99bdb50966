#pragma once

#include "app/core/media/picture_picker.h"

#include <QImage>

namespace velmora {

// Shrinks `image` to no more than `maxSide` on either side (never enlarges) and encodes it: a
// picture with transparency as PNG, any other as JPEG at `quality`. The name is `baseName` with
// the suffix of the encoding actually used.
PickedPicture encodePicture(const QImage& image, int maxSide, int quality, const QString& baseName);

}  // namespace velmora
