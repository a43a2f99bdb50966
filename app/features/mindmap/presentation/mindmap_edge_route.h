#pragma once

#include "app/features/mindmap/domain/mindmap_doc.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <utility>

namespace velmora::mindmap {

// Where the straight line from the node's centre `p` toward `q` leaves its outline: an ellipse for a
// circle, a rhombus for a diamond, the box (square corners) for the other shapes. `p` itself when
// the two points coincide.
QPointF edge(const MindNode& node, QPointF p, QPointF q);

// The path of one link from outline to outline, in canvas units: a line (straight), one quadratic
// curve (curve) or three lines through the middle x (elbow). One contour, measured along its length.
class EdgeRoute {
 public:
  static constexpr double kCurveBend = 0.22;

  EdgeRoute(MindLineStyle style, QPointF start, QPointF end);
  // From the `from` node at centre `a` to the `to` node at centre `b`.
  static EdgeRoute between(MindLineStyle style, const MindNode& from, QPointF a, const MindNode& to, QPointF b);

  MindLineStyle style() const { return style_; }
  QPointF start() const { return points_.front(); }
  QPointF end() const { return points_.back(); }
  // The point the arrowhead points away from: the start (straight), the control point (curve), or
  // the corner before the end (elbow).
  QPointF reference() const;
  // The route's defining points: start and end; start, control point and end (curve); start, the
  // two corners and end (elbow).
  const QList<QPointF>& points() const { return points_; }

  double length() const { return lengths_.back(); }
  // A path of no length has no contour: no dashes and no label.
  bool hasContour() const { return length() > 0; }
  QPointF pointAt(double distance) const;
  QPainterPath path() const { return piece(0, length()); }
  // The part of the route between two distances along it.
  QPainterPath piece(double from, double to) const;

 private:
  double curveParameterAt(double distance) const;

  MindLineStyle style_;
  QList<QPointF> points_;
  // Distance along the route at each corner (lines) or at each of the samples of the curve.
  QList<double> lengths_;
};

// Dashes of 8 with gaps of 6, from the start, the last one cut at the end.
QList<std::pair<double, double>> dashRanges(double length);

// An arrowhead 14 long and 12 wide with its tip at `tip`, pointing away from `reference`; none when
// the two points coincide.
std::optional<QPolygonF> arrowHead(QPointF tip, QPointF reference);

// The label's rounded box centred on `centre`: the laid-out text plus 6 on each side and 3 above and
// below. The text is drawn from its top-left corner + (6, 3).
QRectF labelPill(QPointF centre, QSizeF textSize);
inline constexpr QPointF kLabelTextOffset{6, 3};

// Everything drawn for one link, in drawing order: strokes (the whole path or its dashes), then the
// arrowhead, then the label's box at `labelCentre`.
struct LinkShape {
  QList<QPainterPath> strokes;
  std::optional<QPolygonF> arrow;
  std::optional<QPointF> labelCentre;  // when the link has a label and the path a contour
  QString label;                       // the text of that label
};
LinkShape linkShape(const MindLink& link, const MindNode& from, QPointF a, const MindNode& to, QPointF b);

}  // namespace velmora::mindmap
