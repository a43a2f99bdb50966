#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace velmora {

// How one checkout ended.
struct CheckoutResult {
  // The student closed the checkout, or the page reported that they gave up.
  bool cancelled = false;
  // The page reported a payment that went through at the gateway.
  bool success = false;
  // The gateway's payment id and signature, when a launcher learns them.
  std::optional<QString> razorpayPaymentId;
  std::optional<QString> signature;
  // Why the payment failed.
  std::optional<QString> code;

  static CheckoutResult cancelledResult() { return {.cancelled = true}; }
  static CheckoutResult successResult() { return {.success = true}; }
  static CheckoutResult failedResult(QString why) { return {.code = std::move(why)}; }

  bool operator==(const CheckoutResult&) const = default;
};

// Where the student pays for an order the server has created. The payment feature implements it
// with the website's hosted checkout page and registers it under this type.
class CheckoutLauncher {
 public:
  virtual ~CheckoutLauncher() = default;

  // Shows the checkout for the order and completes, exactly once, with how it ended.
  virtual QCoro::Task<CheckoutResult> open(qint64 amount, QString title, QString keyId, QString orderId,
                                           QString paymentId) = 0;
};

}  // namespace velmora
