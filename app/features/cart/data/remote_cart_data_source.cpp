/*
 * Carries out the cart's and the payments' operations as REST requests. Each one builds its
 * request, awaits the JSON answer and hands it to the matching reader, so a failure of either
 * leaves through the returned task. Cart changes are answered with a whole cart, which is read
 * afresh; no local copy is patched.
 */
#include "app/features/cart/data/remote_cart_data_source.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/path_segment.h"
#include "app/features/cart/data/models/cart_json.h"

// g++ 12 mishandles temporaries inside a co_await expression: every request is made into a local
// first and then awaited. Ids become path segments before anything is sent, so a refused id fails
// the call without a request.

namespace velmora {

namespace {

// A plain id such as "abc" gives "/cart/items/abc", the path used for both adding and removing.
QString itemPath(const QString& courseId) { return QStringLiteral("/cart/items/") + pathSegment(courseId); }

}  // namespace

QCoro::Task<CartSummary> RemoteCartDataSource::getCart() {
  auto request = api_->get(QStringLiteral("/cart"));
  const Json answer = co_await std::move(request);
  co_return cartSummaryFromJson(answer);
}

// Parameters are taken by value so that they live in the coroutine's frame and stay valid after
// the caller's arguments are gone.
QCoro::Task<CartSummary> RemoteCartDataSource::addToCart(Course course, qint64 tier) {
  RequestOptions options;
  options.body = addToCartBody(tier);
  // Only the course's id and the tier go out; nothing else of `course` is sent.
  auto request = api_->request(QStringLiteral("PUT"), itemPath(course.id()), std::move(options));
  const Json answer = co_await std::move(request);
  co_return cartSummaryFromJson(answer);
}

QCoro::Task<CartSummary> RemoteCartDataSource::removeItem(QString courseId) {
  auto request = api_->del(itemPath(courseId));
  const Json answer = co_await std::move(request);
  co_return cartSummaryFromJson(answer);
}

QCoro::Task<CartSummary> RemoteCartDataSource::applyCoupon(QString code) {
  // An empty code is sent like any other; there is no check on this side.
  auto request = api_->put(QStringLiteral("/cart/coupon"), couponBody(code));
  const Json answer = co_await std::move(request);
  co_return cartSummaryFromJson(answer);
}

QCoro::Task<CartSummary> RemoteCartDataSource::removeCoupon() {
  auto request = api_->del(QStringLiteral("/cart/coupon"));
  const Json answer = co_await std::move(request);
  co_return cartSummaryFromJson(answer);
}

QCoro::Task<PaymentOrder> RemoteCartDataSource::createOrder() {
  // Nothing about the cart is sent along, so the order's amount comes from the server's answer.
  auto request = api_->post(QStringLiteral("/payments"));
  const Json answer = co_await std::move(request);
  co_return paymentOrderFromJson(answer);
}

QCoro::Task<PaymentRecord> RemoteCartDataSource::verifyPayment(QString paymentId,
                                                               std::optional<QString> razorpayPaymentId,
                                                               std::optional<QString> signature) {
  PostOptions options;
  options.body = verifyPaymentBody(razorpayPaymentId, signature);
  // The payment id "p1" gives "/payments/p1/verify". It is a separate value from the optional
  // Razorpay payment id, which travels in the body.
  auto request =
      api_->post(QStringLiteral("/payments/") + pathSegment(paymentId) + QStringLiteral("/verify"), std::move(options));
  const Json answer = co_await std::move(request);
  co_return paymentRecordFromJson(answer);
}

QCoro::Task<QList<PaymentRecord>> RemoteCartDataSource::getPaymentHistory() {
  // Same path as `createOrder`; only the HTTP method tells listing from ordering.
  auto request = api_->get(QStringLiteral("/payments"));
  const Json answer = co_await std::move(request);
  co_return paymentHistoryFromJson(answer);
}

}  // namespace velmora
