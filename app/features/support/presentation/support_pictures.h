#pragma once

#include <QString>

namespace velmora {

// Where the support screens take their pictures from.
namespace support_pictures {

// The support team's picture (an app asset) by its name, lower-cased, first rule first.
QString avatarFor(const QString& team);

// A message picture's address for the view: the link as the app's address rule lets it through
// (`AddressRule`), through the app's picture path (`RemotePictures`); anything else, local files
// and the app's own pictures above all, gives "" and the view shows a plain area.
QString sourceOf(const QString& link);

}  // namespace support_pictures

}  // namespace velmora
