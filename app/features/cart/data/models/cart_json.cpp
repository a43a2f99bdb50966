/*
 * Converts between the server's JSON and the cart's and payments' entities. The readers check the
 * shape of an answer first, then fill the entity member by member, with courses going through the
 * shared course reader. Required members throw, while a few optional ones fall back to zero or no
 * value. The body builders work the other way and leave out what was not given.
 */
#include "app/features/cart/data/models/cart_json.h"

#include "app/core/course/course_json.h"
#include "app/core/error/exceptions.h"
#include "app/core/format/iso_date_time.h"
#include "app/core/utils/json_read.h"

namespace velmora {

namespace {

QList<Course> coursesOf(const std::vector<const Json*>& items) {
  QList<Course> out;
  out.reserve(qsizetype(items.size()));
  for (const Json* item : items) out.append(courseFromJson(*item));
  return out;
}

CartBundle bundleFromJson(const Json& b) {
  CartBundle bundle;
  bundle.id = json::asText(b, "id");
  bundle.mode = json::asText(b, "mode");
  bundle.tier = json::requireRounded(b, "tier");
  bundle.price = json::requireRounded(b, "price");
  // These two amounts fall back to 0, whereas the bundle's tier and price are required.
  bundle.singleTotal = json::roundedOr(b, "single_total", 0);
  bundle.savings = json::roundedOr(b, "savings", 0);
  bundle.courses = coursesOf(json::listOfObjectsAt(b, "courses"));
  return bundle;
}

// Anything but the two exact strings counts as failed: a missing status, a number, or "Successful"
// with a capital. An unknown status thus never passes for a paid one and does not fail the answer.
PaymentStatus statusOf(const Json& payment) {
  const Json* status = json::member(payment, "status");
  if (status && status->is_string()) {
    if (*status == "successful") return PaymentStatus::successful;
    if (*status == "pending") return PaymentStatus::pending;
  }
  return PaymentStatus::failed;
}

}  // namespace

CartSummary cartSummaryFromJson(const Json& answer) {
  // Called for its check alone: an answer that is not an object is refused before its members are
  // read.
  json::object(answer, "cart");
  CartSummary cart;
  const std::vector<const Json*> items = json::listOfObjects(json::requireList(answer, "items"), "items");
  cart.courses = coursesOf(items);
  // The courses are read first; the tiers of the "hustler" items after them, a later item winning.
  for (const Json* item : items) {
    // Items "a" (hustler, tier 3) and "b" (no package) give two courses but only the entry a = 3.
    // The tier of any other item is not read, so a bad one there does no harm.
    const Json* package = json::member(*item, "package");
    if (package && package->is_string() && *package == "hustler")
      cart.tiers.insert(json::requireString(*item, "id"), json::requireRounded(*item, "tier"));
  }
  for (const Json* b : json::listOfObjectsAt(answer, "bundles")) cart.bundles.append(bundleFromJson(*b));
  cart.mudrasAvailable = json::requireRounded(answer, "mudras_available");
  cart.mudrasApplied = json::requireRounded(answer, "mudras_applied");
  const Json* coupon = json::member(answer, "coupon");
  // A named local, because `c` refers to it below. A missing or null coupon then reads as an empty
  // object: no code, percent 0 and amount 0. A coupon of another kind is still refused.
  const Json noCoupon = Json::object();
  const Json& c = coupon && !coupon->is_null() ? json::object(*coupon, "coupon") : noCoupon;
  cart.couponCode = json::stringOrNone(c, "code");
  cart.couponPercent = json::roundedOr(c, "percent", 0);
  cart.couponAmount = json::roundedOr(c, "discount", 0);
  cart.mudraDiscount = json::requireRounded(answer, "mudra_discount");
  return cart;
}

PaymentOrder paymentOrderFromJson(const Json& answer) {
  json::object(answer, "order");
  PaymentOrder order;
  order.paymentId = json::requireString(answer, "payment_id");
  order.amount = json::requireRounded(answer, "amount");
  order.razorpayOrderId = json::stringOrNone(answer, "razorpay_order_id");
  order.razorpayKeyId = json::stringOrNone(answer, "razorpay_key_id");
  return order;
}

PaymentRecord paymentRecordFromJson(const Json& answer) {
  json::object(answer, "payment");
  PaymentRecord p;
  p.id = json::requireString(answer, "id");
  const QString date = json::requireString(answer, "date");
  const std::optional<QDateTime> parsed = parseIsoDateTime(date);
  if (!parsed) throw FormatException(QStringLiteral("Invalid date format\n") + date);
  // Shown in the device's time zone, so the day can shift: 20:00 UTC becomes 01:30 the next day at
  // UTC+5:30.
  p.date = parsed->toLocalTime();
  p.status = statusOf(answer);
  p.method = json::asText(answer, "method");
  p.vpa = json::stringOrNone(answer, "vpa");
  p.courses = coursesOf(json::listOfObjects(json::requireList(answer, "courses"), "courses"));
  p.subtotal = json::requireRounded(answer, "subtotal");
  p.tax = json::requireRounded(answer, "tax");
  return p;
}

QList<PaymentRecord> paymentHistoryFromJson(const Json& answer) {
  QList<PaymentRecord> out;
  // Keeps the server's order; an empty list gives an empty history.
  for (const Json& p : json::list(answer, "payments")) out.append(paymentRecordFromJson(p));
  return out;
}

std::optional<Json> addToCartBody(qint64 tier) {
  // Tier 2 gives no value at all, not an empty object; tier 3 gives a body whose "tier" is 3.
  if (tier == 2) return std::nullopt;
  Json body = Json::object();
  body["tier"] = tier;
  return body;
}

Json couponBody(const QString& code) {
  Json body = Json::object();
  body["code"] = code.toStdString();
  return body;
}

// Absent values are left out, not sent as null. With neither given, the body is an empty object.
Json verifyPaymentBody(const std::optional<QString>& razorpayPaymentId, const std::optional<QString>& signature) {
  Json body = Json::object();
  if (razorpayPaymentId) body["razorpay_payment_id"] = razorpayPaymentId->toStdString();
  if (signature) body["razorpay_signature"] = signature->toStdString();
  return body;
}

}  // namespace velmora
