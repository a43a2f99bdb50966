#pragma once

#include "app/core/utils/json.h"
#include "app/features/cart/domain/entities/cart_summary.h"
#include "app/features/cart/domain/entities/payment.h"

#include <optional>

namespace velmora {

// Readers of the cart's and the payments' answers. Each throws `TypeError` when a required member
// is missing or of another kind (and `FormatException` for a payment date that is not one), so one
// bad member fails the whole answer.
CartSummary cartSummaryFromJson(const Json& json);
PaymentOrder paymentOrderFromJson(const Json& json);
PaymentRecord paymentRecordFromJson(const Json& json);
QList<PaymentRecord> paymentHistoryFromJson(const Json& json);

// Request bodies. A course goes into the cart at tier 2 without a body.
std::optional<Json> addToCartBody(qint64 tier);
Json couponBody(const QString& code);
Json verifyPaymentBody(const std::optional<QString>& razorpayPaymentId, const std::optional<QString>& signature);

}  // namespace velmora
