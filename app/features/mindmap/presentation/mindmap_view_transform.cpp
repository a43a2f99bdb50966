/*
 * Computes the scale and translation that place the canvas in the view. Panning and zooming each
 * build a new transform from the old one and pass it through clamp, which limits the two axes
 * separately. fit and focus return theirs without those limits.
 */
#include "app/features/mindmap/presentation/mindmap_view_transform.h"

#include <algorithm>

namespace velmora::mindmap {

namespace {

// The translation along one axis that keeps the visible span inside [-margin, side + margin].
double clampAxis(double translation, double scale, double viewSide, double side, double margin) {
  const double most = margin * scale;                       // visible start at -margin
  const double least = viewSide - (side + margin) * scale;  // visible end at side + margin
  // The view spans more than the canvas and both margins, so the bounds cross, and std::clamp is
  // undefined for crossed bounds. View 1000, side 1000, margin 600, scale 0.4: least is 360, most
  // 240, so the translation becomes 300.
  if (least > most) return (viewSide - side * scale) / 2;
  return std::clamp(translation, least, most);
}

}  // namespace

ViewTransform fit(QSizeF view, QSizeF canvas) {
  const double s = std::min(view.width() / canvas.width(), view.height() / canvas.height()) * 0.96;
  return {s, QPointF((view.width() - canvas.width() * s) / 2, (view.height() - canvas.height() * s) / 2)};
}

ViewTransform focus(QSizeF view, QPointF centre) {
  return {kFocusZoom, QPointF(view.width() / 2 - centre.x() * kFocusZoom, view.height() / 2 - centre.y() * kFocusZoom)};
}

ViewTransform PanZoom::pan(const ViewTransform& from, QPointF delta) const {
  return clamp({from.scale, from.translation + delta});
}

ViewTransform PanZoom::zoom(const ViewTransform& from, double factor, QPointF focal) const {
  // Limited before the translation is worked out, so at a zoom limit the focal point still holds
  // its place.
  const double scale = std::clamp(from.scale * factor, kMinScale, kMaxScale);
  const QPointF under = from.toCanvas(focal);
  return clamp({scale, focal - under * scale});
}

ViewTransform PanZoom::clamp(ViewTransform t) const {
  t.translation = {clampAxis(t.translation.x(), t.scale, view_.width(), canvas_.width(), margin_),
                   clampAxis(t.translation.y(), t.scale, view_.height(), canvas_.height(), margin_)};
  return t;
}

}  // namespace velmora::mindmap
