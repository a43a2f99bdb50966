/*
 * Declares the cart data source that works over a shared REST client. It holds no state besides
 * that client, so nothing is cached between calls.
 */
#pragma once

#include "app/features/cart/data/cart_data_source.h"

#include <memory>

namespace velmora {

// A forward declaration is enough to hold the shared pointer; code that calls the client needs its
// full header.
class ApiClient;

// The cart's calls through the REST client; answers are read by the readers of cart_json.h.
class RemoteCartDataSource : public CartDataSource {
 public:
  // `api` must not be null, as the operations use it unchecked.
  explicit RemoteCartDataSource(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}

  QCoro::Task<CartSummary> getCart() override;
  QCoro::Task<CartSummary> addToCart(Course course, qint64 tier) override;
  QCoro::Task<CartSummary> removeItem(QString courseId) override;
  QCoro::Task<CartSummary> applyCoupon(QString code) override;
  QCoro::Task<CartSummary> removeCoupon() override;
  QCoro::Task<PaymentOrder> createOrder() override;
  QCoro::Task<PaymentRecord> verifyPayment(QString paymentId, std::optional<QString> razorpayPaymentId,
                                           std::optional<QString> signature) override;
  QCoro::Task<QList<PaymentRecord>> getPaymentHistory() override;

 private:
  std::shared_ptr<ApiClient> api_;
};

}  // namespace velmora
