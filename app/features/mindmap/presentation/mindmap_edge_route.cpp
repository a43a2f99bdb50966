/*
 * Works out how a link between two nodes is drawn: its strokes or dashes, its arrow head and the
 * place of its label. linkShape drives it: EdgeRoute::between cuts the line joining the centres at
 * both contours, and the route then finds points and pieces by distance, through a table of
 * cumulative lengths. Results are in canvas units and nothing is kept between calls.
 */
#include "app/features/mindmap/presentation/mindmap_edge_route.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::mindmap {

namespace {

constexpr int kCurveSamples = 64;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }
double distance(QPointF a, QPointF b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); }
bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

QPointF quadratic(const QList<QPointF>& p, double t) {
  const double u = 1 - t;
  return p[0] * (u * u) + p[1] * (2 * u * t) + p[2] * (t * t);
}

// (d / r)² and |d| / r for a half-side r that may be 0 (a node sized 0 in that direction).
double ellipseTerm(double d, double r) {
  // Tested first, as 0 / 0 would give NaN. With `r` at 0 the infinite term makes the fraction in
  // `edge` 0, so the result is the centre.
  if (d == 0) return 0;
  return r > 0 ? (d / r) * (d / r) : kInfinity;
}
double rhombusTerm(double d, double r) {
  if (d == 0) return 0;
  return r > 0 ? std::abs(d) / r : kInfinity;
}

}  // namespace

// Goes from the centre `p` towards `q` and stops at the contour, `t` being the fraction of the
// way. A box 100 wide with `q` 200 to the right gives t = 50 / 200 = 0.25. `t` isn't capped at 1,
// so a `q` inside the node yields a point beyond it.
QPointF edge(const MindNode& node, QPointF p, QPointF q) {
  const QPointF d = q - p;
  if (d.x() == 0 && d.y() == 0) return p;
  const QSizeF size = node.size();
  // A side given as 0 or less has no extent.
  const double rx = std::max(size.width(), 0.0) / 2;
  const double ry = std::max(size.height(), 0.0) / 2;
  double t = 0;
  switch (node.shape) {
    case MindShape::circle:
      t = 1 / std::sqrt(ellipseTerm(d.x(), rx) + ellipseTerm(d.y(), ry));
      break;
    case MindShape::diamond:
      t = 1 / (rhombusTerm(d.x(), rx) + rhombusTerm(d.y(), ry));
      break;
    case MindShape::pill:
    case MindShape::box:
    case MindShape::note:
      // The nearer of the two sides the line crosses; a side parallel to it is never crossed.
      if (d.x() == 0)
        t = ry / std::abs(d.y());
      else if (d.y() == 0)
        t = rx / std::abs(d.x());
      else
        t = std::min(rx / std::abs(d.x()), ry / std::abs(d.y()));
      break;
  }
  return p + d * t;
}

// lengths_[i] is the distance along the route to point i, or to sample i of 64 on a curve. An
// elbow from (0, 0) to (100, 60) bends at (50, 0) and (50, 60), with lengths 0, 50, 110, 160.
EdgeRoute::EdgeRoute(MindLineStyle style, QPointF start, QPointF end) : style_(style) {
  switch (style) {
    case MindLineStyle::straight:
      points_ = {start, end};
      break;
    case MindLineStyle::curve: {
      const QPointF d = end - start;
      const double length = distance(start, end);
      const QPointF normal = length > 0 ? QPointF(-d.y(), d.x()) / length : QPointF();
      points_ = {start, (start + end) / 2 + normal * (length * kCurveBend), end};
      break;
    }
    case MindLineStyle::elbow: {
      const double mx = (start.x() + end.x()) / 2;
      points_ = {start, QPointF(mx, start.y()), QPointF(mx, end.y()), end};
      break;
    }
  }
  lengths_ = {0};
  if (style == MindLineStyle::curve) {
    QPointF last = start;
    for (int i = 1; i <= kCurveSamples; ++i) {
      const QPointF next = quadratic(points_, double(i) / kCurveSamples);
      lengths_.append(lengths_.back() + distance(last, next));
      last = next;
    }
  } else {
    for (qsizetype i = 1; i < points_.size(); ++i)
      lengths_.append(lengths_.back() + distance(points_[i - 1], points_[i]));
  }
}

EdgeRoute EdgeRoute::between(MindLineStyle style, const MindNode& from, QPointF a, const MindNode& to, QPointF b) {
  return {style, edge(from, a, b), edge(to, b, a)};
}

// The point that gives the arrow its direction at the end: on a curve the control point, which
// lies on the end's tangent, and on an elbow the last bend.
QPointF EdgeRoute::reference() const {
  switch (style_) {
    case MindLineStyle::straight:
      return points_[0];
    case MindLineStyle::curve:
      return points_[1];
    case MindLineStyle::elbow:
      return points_[2];
  }
  return points_[0];
}

// Finds the sample interval holding `d` and interpolates in it: with lengths 0, 10, 20, a `d` of
// 15 falls halfway into interval 1, so the result is 1.5 / 64.
double EdgeRoute::curveParameterAt(double d) const {
  const auto above = std::upper_bound(lengths_.cbegin(), lengths_.cend(), d);
  if (above == lengths_.cend()) return 1;
  const qsizetype i = std::max<qsizetype>(above - lengths_.cbegin() - 1, 0);
  const double span = lengths_[i + 1] - lengths_[i];
  const double within = span > 0 ? (d - lengths_[i]) / span : 0;
  return (double(i) + within) / kCurveSamples;
}

QPointF EdgeRoute::pointAt(double d) const {
  d = std::clamp(d, 0.0, length());
  if (style_ == MindLineStyle::curve) return quadratic(points_, curveParameterAt(d));
  for (qsizetype i = 1; i < points_.size(); ++i) {
    // The last segment is taken whatever `d` is, so rounding can't run past it. With lengths 0,
    // 50, 110, 160, a `d` of 80 lies 30 into the second segment.
    if (d > lengths_[i] && i + 1 < points_.size()) continue;
    const double span = lengths_[i] - lengths_[i - 1];
    const double t = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
  }
  return end();
}

QPainterPath EdgeRoute::piece(double from, double to) const {
  from = std::clamp(from, 0.0, length());
  to = std::clamp(to, from, length());
  QPainterPath path(pointAt(from));
  if (style_ == MindLineStyle::curve) {
    // The part of a quadratic between two parameters is itself a quadratic with this control point.
    const double t0 = curveParameterAt(from), t1 = curveParameterAt(to);
    const QPointF control =
        points_[0] * ((1 - t0) * (1 - t1)) + points_[1] * ((1 - t0) * t1 + t0 * (1 - t1)) + points_[2] * (t0 * t1);
    path.quadTo(control, quadratic(points_, t1));
    return path;
  }
  for (qsizetype i = 1; i + 1 < points_.size(); ++i)
    if (lengths_[i] > from && lengths_[i] < to) path.lineTo(points_[i]);
  path.lineTo(pointAt(to));
  return path;
}

QList<std::pair<double, double>> dashRanges(double length) {
  QList<std::pair<double, double>> dashes;
  // Dashes of 8 with gaps of 6: a length of 30 gives 0 to 8, 14 to 22 and 28 to 30. An infinite
  // length would never end the loop; linkShape rules that out first.
  for (double d = 0; d < length; d += 14) dashes.append({d, std::min(d + 8, length)});
  return dashes;
}

std::optional<QPolygonF> arrowHead(QPointF tip, QPointF reference) {
  // Coinciding points give no direction, so no head. Otherwise it is 14 long and 12 wide: a tip at
  // (100, 0) reached from (0, 0) has its corners at (86, 6) and (86, -6).
  if (same(tip, reference)) return std::nullopt;
  const QPointF u = (tip - reference) / distance(reference, tip);
  const QPointF p = QPointF(-u.y(), u.x()) * 6;
  const QPointF base = tip - u * 14;
  return QPolygonF({tip, base + p, base - p});
}

QRectF labelPill(QPointF centre, QSizeF textSize) {
  const QSizeF box(textSize.width() + 2 * kLabelTextOffset.x(), textSize.height() + 2 * kLabelTextOffset.y());
  return {centre - QPointF(box.width() / 2, box.height() / 2), box};
}

LinkShape linkShape(const MindLink& link, const MindNode& from, QPointF a, const MindNode& to, QPointF b) {
  const EdgeRoute route = EdgeRoute::between(link.style, from, a, to, b);
  // Centres far enough apart overflow to infinity; such a link is not drawn.
  if (!std::all_of(route.points().cbegin(), route.points().cend(), finite) || !std::isfinite(route.length())) return {};
  LinkShape shape;
  if (link.dashed) {
    for (const auto& [start, stop] : dashRanges(route.length())) shape.strokes.append(route.piece(start, stop));
  } else {
    shape.strokes.append(route.path());
  }
  if (link.arrow) shape.arrow = arrowHead(route.end(), route.reference());
  if (!link.label.isEmpty() && route.hasContour()) {
    // Half the length along the route, which on a bent link isn't the midpoint between the ends.
    shape.labelCentre = route.pointAt(route.length() / 2);
    shape.label = link.label;
  }
  return shape;
}

}  // namespace velmora::mindmap
