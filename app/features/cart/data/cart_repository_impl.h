/*
 * Binds the domain's cart operations to a data source, whose shared pointer is the only state
 * held.
 */
#pragma once

#include "app/features/cart/data/cart_data_source.h"
#include "app/features/cart/domain/cart_repository.h"

#include <memory>

namespace velmora {

// Each operation is the data source's of the same name inside `guard`.
class CartRepositoryImpl : public CartRepository {
 public:
  // `dataSource` must not be null: the operations dereference it unchecked.
  explicit CartRepositoryImpl(std::shared_ptr<CartDataSource> dataSource) : dataSource_(std::move(dataSource)) {}

  QCoro::Task<Result<CartSummary>> getCart() override;
  // Default arguments follow the static type at the call, so this 2 has to equal the one in
  // `CartRepository`. Otherwise the same call would pick another tier through the interface.
  QCoro::Task<Result<CartSummary>> addToCart(Course course, qint64 tier = 2) override;
  QCoro::Task<Result<CartSummary>> removeItem(QString courseId) override;
  QCoro::Task<Result<CartSummary>> applyCoupon(QString code) override;
  QCoro::Task<Result<CartSummary>> removeCoupon() override;
  QCoro::Task<Result<PaymentOrder>> createOrder() override;
  QCoro::Task<Result<PaymentRecord>> verifyPayment(QString paymentId, std::optional<QString> razorpayPaymentId,
                                                   std::optional<QString> signature) override;
  QCoro::Task<Result<QList<PaymentRecord>>> getPaymentHistory() override;

 private:
  std::shared_ptr<CartDataSource> dataSource_;
};

}  // namespace velmora
