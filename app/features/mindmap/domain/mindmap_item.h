#pragma once

#include <QString>

namespace velmora {

// One mind map of a unit.
struct MindmapItem {
  QString id;
  QString title;
  QString source;    // the map in the mind-map language
  QString duration;  // a display text; "" when not given
  bool operator==(const MindmapItem&) const = default;
};

}  // namespace velmora
