#pragma once

#include "app/core/course/course.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace velmora {

// One bundle in the cart: a price for several courses together.
struct CartBundle {
  QString id;    // the bundle's id in the cart, which removes it
  QString mode;  // the bundle mode's key ("hustler", "topper")
  qint64 tier = 0;
  qint64 price = 0;
  qint64 singleTotal = 0;  // what its courses cost bought one by one; 0 when not given
  qint64 savings = 0;      // the saving the server states; 0 when not given
  QList<Course> courses;

  bool operator==(const CartBundle&) const = default;
};

// The student's cart as the server answers every cart call. Money is whole rupees; 10 mudras are
// worth 1 rupee.
struct CartSummary {
  // The highest total the cart shows (2^30).
  static constexpr qint64 kMaxTotal = qint64(1) << 30;

  QList<Course> courses;
  QList<CartBundle> bundles;
  // Course id to tier, for the items bought as the "hustler" package only.
  QMap<QString, qint64> tiers;
  qint64 mudrasAvailable = 0;
  qint64 mudrasApplied = 0;
  std::optional<QString> couponCode;
  qint64 couponPercent = 0;
  std::optional<qint64> couponAmount;   // the server's coupon discount
  std::optional<qint64> mudraDiscount;  // the server's mudra discount

  // Every course's price plus every bundle's.
  qint64 subtotal() const;
  // The server's coupon discount, else the percent of the subtotal, rounded halves away from zero.
  qint64 couponDiscount() const;
  // The server's mudra discount, else the applied mudras' worth, remainder dropped.
  qint64 mudraMoney() const;
  // Subtotal less both discounts, kept within 0 and kMaxTotal.
  qint64 total() const;
  bool isEmpty() const { return courses.isEmpty() && bundles.isEmpty(); }

  bool operator==(const CartSummary&) const = default;
};

}  // namespace velmora
