#pragma once

#include "app/features/cart/domain/entities/cart_summary.h"
#include "app/features/cart/domain/entities/payment.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// The cart's and the payments' calls to the server. Every operation throws on failure: an
// `ApiException` from the request, a `TypeError` or `FormatException` for an answer it cannot
// read, an `ArgumentError` for an id that cannot be a path segment (nothing is sent then).
class CartDataSource {
 public:
  virtual ~CartDataSource() = default;
  virtual QCoro::Task<CartSummary> getCart() = 0;
  virtual QCoro::Task<CartSummary> addToCart(Course course, qint64 tier) = 0;
  virtual QCoro::Task<CartSummary> removeItem(QString courseId) = 0;
  // The code goes out as given, untrimmed.
  virtual QCoro::Task<CartSummary> applyCoupon(QString code) = 0;
  virtual QCoro::Task<CartSummary> removeCoupon() = 0;
  virtual QCoro::Task<PaymentOrder> createOrder() = 0;
  virtual QCoro::Task<PaymentRecord> verifyPayment(QString paymentId, std::optional<QString> razorpayPaymentId,
                                                   std::optional<QString> signature) = 0;
  virtual QCoro::Task<QList<PaymentRecord>> getPaymentHistory() = 0;
};

}  // namespace velmora
