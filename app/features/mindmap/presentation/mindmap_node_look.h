#pragma once

#include "app/core/theme/app_palette.h"
#include "app/features/mindmap/domain/mindmap_doc.h"

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <optional>

namespace velmora::mindmap {

// A node's colours for its tone in a palette.
struct NodeColors {
  QColor fill;
  QColor text;
  std::optional<QColor> border;

  bool operator==(const NodeColors&) const = default;
};
NodeColors colors(MindTone tone, const AppPalette& palette);

// The shadow under a note: ink at 10 %, 3 × scale down, blurred 6 × scale.
struct NoteShadow {
  QColor color;
  QPointF offset;
  double blur = 0;
};

// How one node is drawn, in canvas units, for a UI scale factor: its box, outline, label area and
// detail badge. Painting follows it as it stands.
struct NodeLook {
  QRectF box;  // centred on the node's position, of `MindNode::size`
  MindShape shape = MindShape::pill;
  NodeColors colors;
  double borderWidth = 0;            // 1.5 × scale where the tone has a border, else 0
  double cornerRadius = 0;           // pill, box and note
  QRectF circle;                     // circle: centred, diameter the box's shorter side
  QPolygonF diamond;                 // diamond: through the midpoints of the box's sides
  std::optional<NoteShadow> shadow;  // note only
  QRectF labelArea;                  // the box less the label's inner margins
  double labelPixelSize = 14;
  std::optional<QRectF> badge;  // when the node has a detail, an empty one included
  QColor badgeFill;
  QColor badgeIcon;
};
NodeLook nodeLook(const MindNode& node, QPointF centre, const AppPalette& palette, double scale);

}  // namespace velmora::mindmap
