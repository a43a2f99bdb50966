#pragma once

#include "app/features/cart/domain/entities/cart_summary.h"
#include "app/features/cart/domain/entities/payment.h"

#include <QString>

#include <optional>
#include <variant>

namespace velmora {

// The cart under review before paying: the summary (none while or when reading it failed) and
// why the last attempt did not start.
struct PaymentChoosing {
  std::optional<CartSummary> summary;
  std::optional<QString> error;
  bool operator==(const PaymentChoosing&) const = default;
};

// An order is being made, paid or confirmed; the id is empty until the server made the order.
struct PaymentProcessing {
  QString paymentId;
  bool operator==(const PaymentProcessing&) const = default;
};

struct PaymentSucceeded {
  PaymentRecord record;
  bool operator==(const PaymentSucceeded&) const = default;
};

struct PaymentFailed {
  QString code;
  QString paymentId;
  bool operator==(const PaymentFailed&) const = default;
};

// The student gave up on a payment the flow started by itself: the page closes.
struct PaymentCancelled {
  bool operator==(const PaymentCancelled&) const = default;
};

using PaymentState =
    std::variant<PaymentChoosing, PaymentProcessing, PaymentSucceeded, PaymentFailed, PaymentCancelled>;

}  // namespace velmora
