/*
 * Turns the data source's throwing calls into results. Each operation passes the task of its data
 * source counterpart to `guard` and returns what that gives. No answer is inspected or kept here,
 * so repeated calls go to the data source again.
 */
#include "app/features/cart/data/cart_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<CartSummary>> CartRepositoryImpl::getCart() { return guard(dataSource_->getCart()); }

// The tier is always passed on explicitly, because the data source has no default for it.
QCoro::Task<Result<CartSummary>> CartRepositoryImpl::addToCart(Course course, qint64 tier) {
  return guard(dataSource_->addToCart(std::move(course), tier));
}

QCoro::Task<Result<CartSummary>> CartRepositoryImpl::removeItem(QString courseId) {
  // An id refused as a path segment throws inside the data source's coroutine, so the exception
  // travels in the task given to `guard` and does not escape from this call.
  return guard(dataSource_->removeItem(std::move(courseId)));
}

QCoro::Task<Result<CartSummary>> CartRepositoryImpl::applyCoupon(QString code) {
  return guard(dataSource_->applyCoupon(std::move(code)));
}

QCoro::Task<Result<CartSummary>> CartRepositoryImpl::removeCoupon() { return guard(dataSource_->removeCoupon()); }

QCoro::Task<Result<PaymentOrder>> CartRepositoryImpl::createOrder() { return guard(dataSource_->createOrder()); }

QCoro::Task<Result<PaymentRecord>> CartRepositoryImpl::verifyPayment(QString paymentId,
                                                                     std::optional<QString> razorpayPaymentId,
                                                                     std::optional<QString> signature) {
  return guard(dataSource_->verifyPayment(std::move(paymentId), std::move(razorpayPaymentId), std::move(signature)));
}

QCoro::Task<Result<QList<PaymentRecord>>> CartRepositoryImpl::getPaymentHistory() {
  return guard(dataSource_->getPaymentHistory());
}

}  // namespace velmora
