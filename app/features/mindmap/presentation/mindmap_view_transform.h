#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

namespace velmora::mindmap {

// The canvas's pan and zoom: a canvas point p shows at p × scale + translation in the view.
struct ViewTransform {
  double scale = 1;
  QPointF translation;

  QPointF toView(QPointF canvas) const { return canvas * scale + translation; }
  QPointF toCanvas(QPointF view) const { return (view - translation) / scale; }
  QTransform transform() const { return QTransform(scale, 0, 0, scale, translation.x(), translation.y()); }
  QMatrix4x4 matrix() const { return QMatrix4x4(transform()); }

  bool operator==(const ViewTransform&) const = default;
};

// The whole canvas centred in the view, filling 96 % of its limiting side.
ViewTransform fit(QSizeF view, QSizeF canvas);

inline constexpr double kFocusZoom = 1.3;
// `centre` (canvas units) in the middle of the view at zoom 1.3.
ViewTransform focus(QSizeF view, QPointF centre);

// What the student's pans and zooms may reach: zoom between 0.2 and 4, and no more than `margin`
// canvas units of empty space beyond any edge of the canvas (600 × the UI scale on screen).
class PanZoom {
 public:
  static constexpr double kMinScale = 0.2;
  static constexpr double kMaxScale = 4;
  static constexpr double kMargin = 600;

  PanZoom(QSizeF view, QSizeF canvas, double margin) : view_(view), canvas_(canvas), margin_(margin) {}

  // Moved by `delta` view pixels.
  ViewTransform pan(const ViewTransform& from, QPointF delta) const;
  // Zoomed by `factor` about `focal` (view pixels), which stays put unless the limits move it.
  ViewTransform zoom(const ViewTransform& from, double factor, QPointF focal) const;
  // The same zoom with its translation brought back inside the margins. Where the view shows more
  // than the canvas and both margins, the canvas is centred in that direction.
  ViewTransform clamp(ViewTransform t) const;

 private:
  QSizeF view_;
  QSizeF canvas_;
  double margin_;
};

}  // namespace velmora::mindmap
