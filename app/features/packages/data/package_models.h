#pragma once

#include "app/core/utils/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// Bundle size (number of subjects) to the bundle's price, in the server's order of members.
using PriceMap = std::vector<std::pair<int, qint64>>;

// Looks a size up in a price map.
std::optional<qint64> priceFor(const PriceMap& prices, int size);

// One package of a course.
struct PackageOption {
  QString key;  // "topper", "hustler" or "free"
  std::optional<qint64> tier;
  qint64 price = 0;
  std::optional<qint64> listPrice;
  bool available = true;
  std::optional<bool> owned;
  std::optional<QDateTime> availableFrom;
  std::optional<QDateTime> examDate;
  QStringList features;

  static PackageOption fromJson(const Json& json);
  bool operator==(const PackageOption&) const = default;
};

// The bundle teaser inside a course's packages.
struct BundleHint {
  qint64 fromPrice = 0;
  PriceMap topperPrices;
  PriceMap hustlerPrices;
  bool hustlerAvailable = false;

  static BundleHint fromJson(const Json& json);
  bool operator==(const BundleHint&) const = default;
};

// What one course offers for sale.
struct CoursePackages {
  QString courseId;
  qint64 ownedTier = 0;
  QList<PackageOption> options;
  std::optional<BundleHint> bundle;
  std::optional<QString> sessional;

  static CoursePackages fromJson(const Json& json);
  std::optional<PackageOption> byKey(const QString& key) const;
  bool operator==(const CoursePackages&) const = default;
};

// One kind of bundle, named like the package it holds.
struct BundleMode {
  QString key;
  qint64 tier = 0;
  PriceMap prices;
  bool available = true;
  std::optional<QDateTime> availableFrom;

  static BundleMode fromJson(const Json& json);
  bool operator==(const BundleMode&) const = default;
};

// One course that may go into a bundle.
struct BundleCandidate {
  QString courseId;
  QString title;
  QString code;
  qint64 singleTopperPrice = 0;
  qint64 singleHustlerPrice = 0;
  qint64 ownedTier = 0;
  std::optional<bool> canTopper;
  std::optional<bool> canHustler;
  std::optional<QDateTime> examDate;
  bool inCart = false;

  static BundleCandidate fromJson(const Json& json);
  // Whether this course may go into a bundle of the mode `modeKey`.
  bool canBuy(const QString& modeKey) const;
  bool operator==(const BundleCandidate&) const = default;
};

// What the bundle page can offer.
struct BundleOptions {
  QList<BundleMode> modes;
  QList<BundleCandidate> candidates;

  static BundleOptions fromJson(const Json& json);
  std::optional<BundleMode> mode(const QString& key) const;
  bool operator==(const BundleOptions&) const = default;
};

namespace packages_json {
// The shared price-map reading: not an object gives an empty map; a member name that is no
// integer or a value that is no number fails the read.
PriceMap prices(const Json* value);
// A date member: its text form parsed as ISO 8601, in local time; anything unreadable gives none.
std::optional<QDateTime> date(const Json& obj, const char* key);
}  // namespace packages_json

}  // namespace velmora
