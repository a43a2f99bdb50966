/*
 * Works out everything needed to paint a node, as plain geometry and colours, without painting
 * anything. The box comes from the node's own size around the given centre, the tone picks fill,
 * text and border through the palette, and the shape fills in only the outline fields that belong
 * to it. Neither function keeps state, so a look must be computed again after the node moves or
 * the scale changes.
 */
#include "app/features/mindmap/presentation/mindmap_node_look.h"

#include "app/core/theme/app_colors.h"

#include <algorithm>

namespace velmora::mindmap {

NodeColors colors(MindTone tone, const AppPalette& p) {
  switch (tone) {
    case MindTone::ink:
      return {p.blackPearl, p.paper, std::nullopt};
    case MindTone::cream:
      return {p.openBook, p.blackPearl, AppColors::lerp(p.openBook, p.blackPearl, 0.09)};
    case MindTone::grey:
      return {AppColors::lerp(p.openBook, p.blackPearl, 0.08), p.blackPearl, std::nullopt};
    case MindTone::outline:
      return {p.paper, p.blackPearl, p.blackPearl};
    case MindTone::accent:
      return {AppColors::lerp(p.mustardMusketeers, Qt::white, 0.75), p.blackPearl, p.mustardMusketeers};
  }
  // A tone that no case handles gets cream's fill and text, without its border.
  return {p.openBook, p.blackPearl, std::nullopt};
}

NodeLook nodeLook(const MindNode& node, QPointF centre, const AppPalette& palette, double scale) {
  const QSizeF size = node.size();
  NodeLook look;
  look.box = QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
  look.shape = node.shape;
  look.colors = colors(node.tone, palette);
  look.borderWidth = look.colors.border ? 1.5 * scale : 0;
  const QRectF& box = look.box;
  switch (node.shape) {
    case MindShape::pill:
      look.cornerRadius = size.height() / 2;
      break;
    case MindShape::box:
      look.cornerRadius = 14 * scale;
      break;
    case MindShape::note:
      look.cornerRadius = 6 * scale;
      look.shadow = NoteShadow{AppColors::withAlpha(palette.blackPearl, 0.1), QPointF(0, 3 * scale), 6 * scale};
      break;
    // The shorter side sets the diameter: a 120 by 80 box gives a circle of 80 with 20 free on its
    // left and right.
    case MindShape::circle: {
      const double d = std::min(size.width(), size.height());
      look.circle = QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
      break;
    }
    case MindShape::diamond:
      look.diamond = QPolygonF({QPointF(box.center().x(), box.top()), QPointF(box.right(), box.center().y()),
                                QPointF(box.center().x(), box.bottom()), QPointF(box.left(), box.center().y())});
      break;
  }
  // A rhombus narrows away from its middle, so its side margin grows with its width: a diamond 100
  // wide keeps 100 - 2 × 22 = 56 for the label.
  const double side = node.shape == MindShape::diamond ? 0.22 * size.width() : 12 * scale;
  look.labelArea = box.adjusted(side, 6 * scale, -side, -6 * scale);
  // The threshold is compared with the node's own height, before the scale; only the resulting
  // text size is scaled.
  look.labelPixelSize = (size.height() >= 50 ? 14 : 12) * scale;
  if (node.detail) {
    const double d = 20 * scale;
    // The badge overhangs the box's top right corner by 6 × scale: at scale 1, with the right edge
    // at 100, it spans 86 to 106.
    look.badge = QRectF(box.right() + 6 * scale - d, box.top() - 6 * scale, d, d);
    const bool ink = node.tone == MindTone::ink;
    look.badgeFill = ink ? QColor(Qt::white) : palette.blackPearl;
    look.badgeIcon = ink ? palette.blackPearl : QColor(Qt::white);
  }
  return look;
}

}  // namespace velmora::mindmap
