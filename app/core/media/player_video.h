#pragma once

#include <QString>

namespace velmora {

// One video of the lesson player's playlist.
struct PlayerVideo {
  QString id;
  QString title;
  QString url;
  bool operator==(const PlayerVideo&) const = default;
};

}  // namespace velmora
