#pragma once

#include <QString>

namespace velmora {

// Where the support screens take their pictures from.
namespace support_pictures {

// The support team's picture (an app asset) by its name, lower-cased, first rule first.
QString avatarFor(const QString& team);

// A message picture's address for the view: an app asset ("assets/…") from the resources, an
// https:// address, or an address on `apiOrigin` (where the stand-in backend keeps uploads).
// Anything else, local files above all, gives "" and the view shows a plain area.
QString sourceOf(const QString& link, const QString& apiOrigin);

}  // namespace support_pictures

}  // namespace velmora
