/*
 * Describes a badge as a plain value: a shape, a glyph and two colours, with no drawing of its
 * own. The factory functions combine fixed shapes and glyphs with palette colours passed in by the
 * caller, so a badge keeps its colours until it is made again from a new palette. MetricBadge
 * holds such a value and paints it.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace velmora {

namespace BadgeKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(BadgeKinds)
enum class BadgeShape { arch, circle, diamond, squircle, burst, coin };
// A new shape also needs a case in paintShape(), whose switch has no default: without one only the
// glyph is painted.
Q_ENUM_NS(BadgeShape)
enum class BadgeGlyph { flame, clock, hourglass, target, sparkle, gauge, lotus, book, bubble, at };
// The same holds for paintGlyph(): a glyph without a case leaves the shape bare.
Q_ENUM_NS(BadgeGlyph)
}  // namespace BadgeKinds

using BadgeShape = BadgeKinds::BadgeShape;
using BadgeGlyph = BadgeKinds::BadgeGlyph;

// The palette colours the presets are made of.
struct MetricColors {
  // MetricBadge::currentColors() fills these by position. All have the same type, so a changed
  // order would swap colours without a compile error.
  QColor threeAmInShibuya, nautilus, mustardMusketeers, hauteCouture, openBook;
};

// A badge: a filled shape with a glyph on it.
class Metric {
  Q_GADGET
  QML_VALUE_TYPE(metric)
  Q_PROPERTY(velmora::BadgeKinds::BadgeShape shape MEMBER shape)
  Q_PROPERTY(velmora::BadgeKinds::BadgeGlyph glyph MEMBER glyph)
  Q_PROPERTY(QColor fill MEMBER fill)
  Q_PROPERTY(QColor accent MEMBER accent)

 public:
  // The factories below initialise these four by position: shape, glyph, fill, accent. Adding a
  // constructor or reordering the members affects them all.
  BadgeShape shape = BadgeShape::circle;
  BadgeGlyph glyph = BadgeGlyph::clock;
  QColor fill;
  QColor accent;

  // Compares all four members; MetricBadge::setMetric() relies on it to skip needless repaints.
  bool operator==(const Metric&) const = default;

  static Metric streak(const MetricColors& c) {
    return {BadgeShape::squircle, BadgeGlyph::flame, c.hauteCouture, c.mustardMusketeers};
  }
  static Metric totalTime(const MetricColors& c) {
    return {BadgeShape::circle, BadgeGlyph::clock, c.threeAmInShibuya, c.openBook};
  }
  static Metric sessions(const MetricColors& c) {
    return {BadgeShape::diamond, BadgeGlyph::sparkle, c.nautilus, c.mustardMusketeers};
  }
  static Metric timeLeft(const MetricColors& c) {
    return {BadgeShape::arch, BadgeGlyph::hourglass, c.mustardMusketeers, c.nautilus};
  }
  static Metric toMaster(const MetricColors& c) {
    return {BadgeShape::burst, BadgeGlyph::target, c.threeAmInShibuya, c.mustardMusketeers};
  }
  static Metric avgSession(const MetricColors& c) {
    return {BadgeShape::squircle, BadgeGlyph::gauge, c.nautilus, c.openBook};
  }
  static Metric username(const MetricColors& c) {
    return {BadgeShape::burst, BadgeGlyph::at, c.hauteCouture, c.openBook};
  }
  static Metric email(const MetricColors& c) {
    return {BadgeShape::diamond, BadgeGlyph::bubble, c.nautilus, c.mustardMusketeers};
  }
  static Metric semester(const MetricColors& c) {
    return {BadgeShape::arch, BadgeGlyph::book, c.threeAmInShibuya, c.openBook};
  }
  // Gold whatever the palette.
  static Metric mudras(const MetricColors&) {
    // The constructor taking a single RGB number makes both colours opaque.
    return {BadgeShape::coin, BadgeGlyph::lotus, QColor(0xE2BC55), QColor(0xB98F25)};
  }

  // A preset by its name ("streak", "totalTime", …); a circle with a clock for an unknown name.
  static Metric preset(const QString& name, const MetricColors& c);
};

}  // namespace velmora
