#pragma once

// The cart's and the payments' operations, one use case each, every one forwarding to the
// repository.

#include "app/core/usecase/use_case.h"
#include "app/features/cart/domain/cart_repository.h"

#include <memory>

namespace velmora {

struct AddToCartAtTierParams {
  Course course;
  qint64 tier = 2;
  bool operator==(const AddToCartAtTierParams&) const = default;
};

struct VerifyPaymentParams {
  QString paymentId;
  std::optional<QString> razorpayPaymentId;
  std::optional<QString> signature;
  bool operator==(const VerifyPaymentParams&) const = default;
};

// Holds the repository every cart use case forwards to.
class CartUseCaseBase {
 public:
  explicit CartUseCaseBase(std::shared_ptr<CartRepository> repository) : repository_(std::move(repository)) {}

 protected:
  std::shared_ptr<CartRepository> repository_;
};

class GetCart : public UseCase<CartSummary, NoParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(NoParams = {}) override { return repository_->getCart(); }
};

// At the default tier.
class AddToCart : public UseCase<CartSummary, Course>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(Course course) override { return repository_->addToCart(std::move(course)); }
};

class AddToCartAtTier : public UseCase<CartSummary, AddToCartAtTierParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(AddToCartAtTierParams p) override {
    return repository_->addToCart(std::move(p.course), p.tier);
  }
};

class RemoveCartItem : public UseCase<CartSummary, QString>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(QString courseId) override {
    return repository_->removeItem(std::move(courseId));
  }
};

class ApplyCoupon : public UseCase<CartSummary, QString>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(QString code) override { return repository_->applyCoupon(std::move(code)); }
};

class RemoveCoupon : public UseCase<CartSummary, NoParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<CartSummary>> call(NoParams = {}) override { return repository_->removeCoupon(); }
};

class CreateOrder : public UseCase<PaymentOrder, NoParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<PaymentOrder>> call(NoParams = {}) override { return repository_->createOrder(); }
};

class VerifyPayment : public UseCase<PaymentRecord, VerifyPaymentParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<PaymentRecord>> call(VerifyPaymentParams p) override {
    return repository_->verifyPayment(std::move(p.paymentId), std::move(p.razorpayPaymentId), std::move(p.signature));
  }
};

class GetPaymentHistory : public UseCase<QList<PaymentRecord>, NoParams>, CartUseCaseBase {
 public:
  using CartUseCaseBase::CartUseCaseBase;
  QCoro::Task<Result<QList<PaymentRecord>>> call(NoParams = {}) override { return repository_->getPaymentHistory(); }
};

// The registry holds it so that the cart's entries are complete; nothing calls it: it has no
// operation and keeps nothing.
class GetPayment {};

}  // namespace velmora
