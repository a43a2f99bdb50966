/*
 * Sets the boundary between the cart's use cases and its data layer, with failures arriving as
 * results. Every cart change yields a full summary, so a caller can replace its cart without
 * merging. For a payment, `createOrder` comes first and its payment id is what `verifyPayment`
 * takes.
 */
#pragma once

#include "app/core/view_state/result.h"
#include "app/features/cart/domain/entities/cart_summary.h"
#include "app/features/cart/domain/entities/payment.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// The cart's and the payments' operations as results; never throws.
class CartRepository {
 public:
  virtual ~CartRepository() = default;
  virtual QCoro::Task<Result<CartSummary>> getCart() = 0;
  virtual QCoro::Task<Result<CartSummary>> addToCart(Course course, qint64 tier = 2) = 0;
  virtual QCoro::Task<Result<CartSummary>> removeItem(QString courseId) = 0;
  virtual QCoro::Task<Result<CartSummary>> applyCoupon(QString code) = 0;
  virtual QCoro::Task<Result<CartSummary>> removeCoupon() = 0;
  virtual QCoro::Task<Result<PaymentOrder>> createOrder() = 0;
  // Either Razorpay value may be absent, so callers need not invent an empty string for it.
  virtual QCoro::Task<Result<PaymentRecord>> verifyPayment(QString paymentId, std::optional<QString> razorpayPaymentId,
                                                           std::optional<QString> signature) = 0;
  virtual QCoro::Task<Result<QList<PaymentRecord>>> getPaymentHistory() = 0;
};

}  // namespace velmora
