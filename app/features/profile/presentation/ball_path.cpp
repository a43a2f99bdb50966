/*
 * Measures a fixed cubic curve by arc length, so that equal steps in distance give equal steps on
 * screen, which equal steps of the curve parameter would not. The constructor fills a table of
 * cumulative lengths; `paramAt` inverts it, and the point and tangent lookups go through that. The
 * swing functions turn time into a fraction of the length, the unit that `at` takes.
 */
#include "app/features/profile/presentation/ball_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr int kSamples = 2048;
const QPointF p0(0, 64.5), p1(90, 99.5), p2(194.5, 93.5), p3(264.5, 0);

QPointF bezier(double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

QPointF derivative(double t) {
  const double u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

QPointF unit(QPointF v) {
  const double n = std::hypot(v.x(), v.y());
  // A zero vector has no direction; the fallback avoids dividing by zero.
  return n > 0 ? v / n : QPointF(1, 0);
}

}  // namespace

const BallPath& BallPath::shared() {
  static const BallPath path;
  return path;
}

BallPath::BallPath() {
  cumulative_.reserve(kSamples + 1);
  cumulative_.push_back(0);
  QPointF previous = bezier(0);
  for (int i = 1; i <= kSamples; ++i) {
    const QPointF next = bezier(double(i) / kSamples);
    const QPointF step = next - previous;
    cumulative_.push_back(cumulative_.back() + std::hypot(step.x(), step.y()));
    previous = next;
  }
  length_ = cumulative_.back();

  // The lookups used here need the finished table and `length_`, so the band has to come last. Its
  // 81 stations are each offset by 27.5 to both sides.
  QPolygonF first, second;
  for (int i = 0; i <= 80; ++i) {
    const double d = length_ * i / 80;
    const QPointF p = pointAt(d);
    const QPointF tangent = tangentAt(d);
    const QPointF normal(-tangent.y(), tangent.x());
    first << p + 27.5 * normal;
    second << p - 27.5 * normal;
  }
  band_ = first;
  // The second edge is added backwards, so the outline runs up one side and down the other without
  // crossing itself.
  for (auto it = second.crbegin(); it != second.crend(); ++it) band_ << *it;
}

double BallPath::paramAt(double distance) const {
  distance = std::clamp(distance, 0.0, length_);
  const auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
  if (it == cumulative_.begin()) return 0;
  const auto i = std::distance(cumulative_.begin(), it);
  const double before = cumulative_[i - 1], after = cumulative_[i];
  const double within = after > before ? (distance - before) / (after - before) : 0;
  // Interpolates between two samples: with i = 5, before = 10, after = 12 and distance = 11,
  // `within` is 0.5 and the result 4.5 / 2048.
  return (double(i - 1) + within) / kSamples;
}

QPointF BallPath::pointAt(double distance) const { return bezier(paramAt(distance)); }

QPointF BallPath::tangentAt(double distance) const { return unit(derivative(paramAt(distance))); }

QPointF BallPath::at(double fraction) const {
  if (fraction >= 0) return pointAt(length_ * std::min(fraction, 1.0));
  // NaN fails the comparison above, so it ends up here and yields the start point.
  if (std::isnan(fraction)) fraction = 0;
  return p0 + tangentAt(0) * (length_ * fraction);
}

double BallPath::swing(double seconds) {
  // At 0 s this gives 0.5 - 0.55 = -0.05, just before the curve's start; at 2 s the cosine is -1
  // and it gives about 0.88.
  return 0.5 - (0.3 * std::exp(-seconds / 2.5) + 0.25) * std::cos(2 * std::numbers::pi * seconds / 4);
}

double BallPath::shadowSwing(double seconds) { return swing(std::max(seconds - 0.12, 0.0)); }

}  // namespace velmora
