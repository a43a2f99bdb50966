/*
 * Turns decoded JSON from the packages service into plain value types, the larger ones reading
 * their parts through the parts' own fromJson. Members read with the require helpers must be
 * present, and a failure in one part fails the whole read. Other members fall back to a default or
 * stay empty, so callers can tell "not told" from "false". The lookups by size or key return a
 * copy, or none.
 */
#include "app/features/packages/data/package_models.h"

#include "app/core/error/exceptions.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

namespace {

using namespace velmora::json;

bool boolOr(const Json& obj, const char* key, bool fallback) { return boolOrNone(obj, key).value_or(fallback); }

}  // namespace

namespace packages_json {

// A member "3": 1499.6 becomes the pair (3, 1500). Entries keep the order in which the JSON object
// yields them, so code that needs ascending sizes has to sort a copy.
PriceMap prices(const Json* value) {
  PriceMap out;
  if (!value || !value->is_object()) return out;
  for (auto it = value->begin(); it != value->end(); ++it) {
    bool ok = false;
    const int size = QString::fromStdString(it.key()).toInt(&ok);
    if (!ok) throw TypeError(QStringLiteral("Bad bundle size \"%1\"").arg(QString::fromStdString(it.key())));
    if (!it.value().is_number()) throw TypeError(QStringLiteral("Expected a number for a bundle price"));
    out.emplace_back(size, roundHalfAway(it.value().get<double>()));
  }
  return out;
}

std::optional<QDateTime> date(const Json& obj, const char* key) {
  const QString text = textOr(obj, key);
  if (text.isEmpty()) return std::nullopt;
  QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  // When the whole text does not read as a date and time, a readable date alone still counts and
  // stands for the start of that day in local time.
  if (!parsed.isValid()) {
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) return std::nullopt;
    parsed = day.startOfDay();
  }
  return parsed.toLocalTime();
}

}  // namespace packages_json

// Scans in map order, so the first entry wins if two member names give the same number, as "2" and
// "02" do.
std::optional<qint64> priceFor(const PriceMap& prices, int size) {
  for (const auto& [n, price] : prices)
    if (n == size) return price;
  return std::nullopt;
}

PackageOption PackageOption::fromJson(const Json& json) {
  PackageOption o;
  o.key = requireString(json, "key");
  o.tier = roundedOrNone(json, "tier");
  o.price = roundedOr(json, "price", 0);
  o.listPrice = roundedOrNone(json, "list_price");
  o.available = boolOr(json, "available", true);
  // Stays empty when the server gives no answer, unlike `available`, which is then taken as true.
  o.owned = boolOrNone(json, "owned");
  o.availableFrom = packages_json::date(json, "available_from");
  o.examDate = packages_json::date(json, "exam_date");
  o.features = textsOr(json, "features");
  return o;
}

BundleHint BundleHint::fromJson(const Json& json) {
  BundleHint h;
  h.fromPrice = roundedOr(json, "from_price", 0);
  h.topperPrices = packages_json::prices(member(json, "topper_prices"));
  h.hustlerPrices = packages_json::prices(member(json, "hustler_prices"));
  h.hustlerAvailable = boolOr(json, "hustler_available", false);
  return h;
}

CoursePackages CoursePackages::fromJson(const Json& json) {
  CoursePackages p;
  p.courseId = requireString(json, "course_id");
  p.ownedTier = roundedOr(json, "owned_tier", 0);
  for (const Json& e : requireList(json, "packages")) p.options << PackageOption::fromJson(object(e, "package"));
  // A bundle that is not an object is treated as absent, but a malformed price map inside an
  // object still fails the whole read.
  if (const Json* b = member(json, "bundle"); b && b->is_object()) p.bundle = BundleHint::fromJson(*b);
  p.sessional = stringOrNone(json, "sessional");
  return p;
}

std::optional<PackageOption> CoursePackages::byKey(const QString& key) const {
  for (const PackageOption& o : options)
    if (o.key == key) return o;
  return std::nullopt;
}

BundleMode BundleMode::fromJson(const Json& json) {
  BundleMode m;
  m.key = requireString(json, "key");
  m.tier = requireRounded(json, "tier");
  m.prices = packages_json::prices(member(json, "prices"));
  m.available = boolOr(json, "available", true);
  m.availableFrom = packages_json::date(json, "available_from");
  return m;
}

BundleCandidate BundleCandidate::fromJson(const Json& json) {
  BundleCandidate c;
  c.courseId = requireString(json, "course_id");
  c.title = present(json, "title") ? asText(json, "title") : asText(json, "course_id");
  c.code = textOr(json, "code", QString());
  c.singleTopperPrice = roundedOr(json, "price_single_topper", 0);
  c.singleHustlerPrice = roundedOr(json, "price_single_hustler", 0);
  c.ownedTier = roundedOr(json, "owned_tier", 0);
  c.canTopper = boolOrNone(json, "can_topper");
  c.canHustler = boolOrNone(json, "can_hustler");
  c.examDate = packages_json::date(json, "exam_date");
  c.inCart = boolOr(json, "in_cart", false);
  return c;
}

// The server's own answer for the mode wins, even over the owned tier: with tier 2 and can_hustler
// true, the hustler bundle is allowed. Without an answer, owning tier 2 or 3 rules the course out.
// A key other than "hustler" is judged by the topper flag.
bool BundleCandidate::canBuy(const QString& modeKey) const {
  const std::optional<bool> given = modeKey == QLatin1String("hustler") ? canHustler : canTopper;
  if (given) return *given;
  return ownedTier != 2 && ownedTier != 3;
}

BundleOptions BundleOptions::fromJson(const Json& json) {
  BundleOptions o;
  for (const Json& e : requireList(json, "modes")) o.modes << BundleMode::fromJson(object(e, "mode"));
  for (const Json* e : listOfObjectsAt(json, "candidates")) o.candidates << BundleCandidate::fromJson(*e);
  return o;
}

std::optional<BundleMode> BundleOptions::mode(const QString& key) const {
  for (const BundleMode& m : modes)
    if (m.key == key) return m;
  return std::nullopt;
}

}  // namespace velmora
