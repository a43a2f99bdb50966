/*
 * Runs one payment as a chain of coroutines: start() reads the cart and may go straight on to
 * pay(), pay() makes the order and opens the checkout, and runVerification() polls the server for
 * the outcome. verify() and retry() re-enter that chain using what earlier steps left in
 * paymentId_, gatewayPaymentId_, signature_ and the two retry flags. After a suspension the code
 * checks that the object still exists and is not closed before it touches members or emits.
 */
#include "app/features/payment/presentation/cubit/payment_cubit.h"

#include "app/core/strings/app_strings.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"

#include <QPointer>

namespace velmora {

PaymentCubit::PaymentCubit(std::shared_ptr<GetCart> getCart, std::shared_ptr<CreateOrder> createOrder,
                           std::shared_ptr<VerifyPayment> verifyPayment, std::shared_ptr<CheckoutLauncher> checkout,
                           std::function<void()> onPaid, std::shared_ptr<Clock> clock, QObject* parent)
    : Cubit(PaymentChoosing{}, parent),
      getCart_(std::move(getCart)),
      createOrder_(std::move(createOrder)),
      verifyPayment_(std::move(verifyPayment)),
      checkout_(std::move(checkout)),
      onPaid_(std::move(onPaid)),
      clock_(std::move(clock)) {}

QCoro::Task<void> PaymentCubit::start() {
  QPointer<PaymentCubit> self(this);
  auto request = getCart_->call();
  const Result<CartSummary> cart = co_await std::move(request);
  // The object may have been destroyed during the wait, so self is tested first; isClosed() reads
  // the object itself.
  if (!self || isClosed()) co_return;
  if (cart.isErr())
    review_ = PaymentChoosing{.summary = std::nullopt, .error = cart.failure().message()};
  else
    review_ = PaymentChoosing{.summary = cart.value(), .error = std::nullopt};
  // Bundles alone do not start the payment by themselves.
  if (cart.isOk() && !cart.value().courses.isEmpty()) {
    automatic_ = true;
    auto paying = pay();
    co_await std::move(paying);
    co_return;
  }
  emitState(review_);
}

QCoro::Task<void> PaymentCubit::pay() {
  QPointer<PaymentCubit> self(this);
  // Forgets the previous attempt's gateway data, so that a retry of this order cannot send an
  // older payment's id or signature.
  gatewayPaymentId_.reset();
  signature_.reset();
  verifyOnRetry_ = false;
  verifiedFailed_ = false;
  emitState(PaymentProcessing{});

  auto request = createOrder_->call();
  const Result<PaymentOrder> order = co_await std::move(request);
  if (!self || isClosed()) co_return;
  if (order.isErr()) {
    QString text = order.failure().message();
    if (text.isEmpty()) text = AppStrings::weCouldnTStartThePayment();
    // Keeps the summary read by start(), so the review stays on screen with the reason beside it.
    emitState(PaymentChoosing{.summary = review_.summary, .error = text});
    co_return;
  }
  paymentId_ = order.value().paymentId;

  // Without a gateway order there is nothing to pay at the checkout, so the server is asked for
  // the result directly.
  if (!order.value().razorpayOrderId) {
    verifyOnRetry_ = true;
    auto verifying = runVerification(std::nullopt, std::nullopt);
    co_await std::move(verifying);
    co_return;
  }

  auto checkout =
      checkout_->open(order.value().amount, AppStrings::velmoraCourses(),
                      order.value().razorpayKeyId.value_or(QString()), *order.value().razorpayOrderId, paymentId_);
  const CheckoutResult result = co_await std::move(checkout);
  if (!self || isClosed()) co_return;
  if (result.cancelled) {
    if (automatic_)
      emitState(PaymentCancelled{});
    else
      emitState(review_);
    co_return;
  }
  // Fails only when the checkout reports no success and the id or the signature is missing. A
  // result with success false but both values present still goes to the server, which decides.
  if (!result.success && (!result.razorpayPaymentId || !result.signature)) {
    emitState(PaymentFailed{.code = result.code.value_or(QStringLiteral("payment_failed")), .paymentId = paymentId_});
    co_return;
  }
  verifyOnRetry_ = true;
  emitState(PaymentProcessing{paymentId_});
  auto verifying = runVerification(result.razorpayPaymentId, result.signature);
  co_await std::move(verifying);
}

QCoro::Task<void> PaymentCubit::verify(std::optional<QString> razorpayPaymentId, std::optional<QString> signature) {
  if (paymentId_.isEmpty() || verifying_) co_return;
  auto verifying = runVerification(std::move(razorpayPaymentId), std::move(signature));
  co_await std::move(verifying);
}

QCoro::Task<void> PaymentCubit::runVerification(std::optional<QString> razorpayPaymentId,
                                                std::optional<QString> signature) {
  // At most one loop, so the on-paid callback runs once per payment.
  if (verifying_) co_return;
  QPointer<PaymentCubit> self(this);
  // Absent arguments leave the stored values alone, so a later verify() or retry() without
  // arguments sends the checkout's id and signature again.
  if (razorpayPaymentId) gatewayPaymentId_ = std::move(razorpayPaymentId);
  if (signature) signature_ = std::move(signature);
  verifying_ = true;

  // With kMaxRepolls at 5, repolls runs from 0 to 5: up to six requests with five waits of 3
  // seconds between them. A sixth pending answer ends as payment_pending.
  for (int repolls = 0;; ++repolls) {
    auto request = verifyPayment_->call(
        VerifyPaymentParams{.paymentId = paymentId_, .razorpayPaymentId = gatewayPaymentId_, .signature = signature_});
    const Result<PaymentRecord> answer = co_await std::move(request);
    // Returns without clearing verifying_, which went with the object; a closed but living object
    // leaves by break and clears it below.
    if (!self) co_return;
    if (isClosed()) break;
    if (answer.isErr()) {
      // Cleared before emitting, so a listener that calls verify() on this state is not ignored.
      verifying_ = false;
      emitState(PaymentFailed{.code = CartCubit::failureText(answer.failure().message()), .paymentId = paymentId_});
      co_return;
    }
    const PaymentRecord& record = answer.value();
    if (record.status == PaymentStatus::successful) {
      verifying_ = false;
      if (onPaid_) onPaid_();
      emitState(PaymentSucceeded{record});
      co_return;
    }
    if (record.status == PaymentStatus::failed) {
      verifying_ = false;
      verifiedFailed_ = true;
      emitState(PaymentFailed{.code = QStringLiteral("payment_failed"), .paymentId = paymentId_});
      co_return;
    }
    if (repolls >= kMaxRepolls) {
      verifying_ = false;
      emitState(PaymentFailed{.code = QStringLiteral("payment_pending"), .paymentId = paymentId_});
      co_return;
    }
    auto wait = clock_->sleep(kPollInterval);
    co_await std::move(wait);
    if (!self) co_return;
    if (isClosed()) break;
  }
  verifying_ = false;
}

QCoro::Task<void> PaymentCubit::retry() {
  // Only a new order helps when no order exists, the server called the payment failed, or it never
  // got past the checkout. After payment_pending verifyOnRetry_ is still true, so the same payment
  // is asked about again.
  if (paymentId_.isEmpty() || verifiedFailed_ || (!verifyOnRetry_ && !gatewayPaymentId_)) {
    auto paying = pay();
    co_await std::move(paying);
    co_return;
  }
  emitState(PaymentProcessing{paymentId_});
  auto verifying = runVerification(std::nullopt, std::nullopt);
  co_await std::move(verifying);
}

}  // namespace velmora
