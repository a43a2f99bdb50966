#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

namespace velmora {

// The curve the progress card's ball swings along, in the design units of a 364 × 327 card (y
// down): one cubic from (0, 64.5) to (264.5, 0), measured by arc length, and the 55-wide band
// around it that clips the ball. Built once and shared.
class BallPath {
 public:
  static const BallPath& shared();

  double length() const { return length_; }
  // The point at `distance` along the curve (clamped to the curve) and the unit tangent there.
  QPointF pointAt(double distance) const;
  QPointF tangentAt(double distance) const;
  // The point for a fraction of the length: at most the end; a negative fraction (or NaN) lies on
  // the straight continuation before the start.
  QPointF at(double fraction) const;
  const QPolygonF& band() const { return band_; }

  // Where the swing stands at `seconds`: a damped swing about the middle, period 4 s, decaying
  // from 0.55 towards 0.25 of the length.
  static double swing(double seconds);
  // The shadow follows 0.12 s behind and waits at the start until then.
  static double shadowSwing(double seconds);

 private:
  BallPath();
  double paramAt(double distance) const;

  std::vector<double> cumulative_;  // arc length at each sample of the parameter
  double length_ = 0;
  QPolygonF band_;
};

}  // namespace velmora
