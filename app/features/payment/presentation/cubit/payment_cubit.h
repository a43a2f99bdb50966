#pragma once

#include "app/core/payments/checkout_launcher.h"
#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/payment/presentation/cubit/payment_state.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// One payment from the cart to its result: reads the cart, has the server make an order, shows the
// checkout, then has the server verify the payment, asking again every 3 seconds while it is still
// pending (at most 5 times more). A verified payment runs the on-paid callback before the success
// shows. One per visit of the payment page, which closes it; nothing is emitted after that.
class PaymentCubit : public Cubit<PaymentState> {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kPollInterval{3};
  static constexpr int kMaxRepolls = 5;

  PaymentCubit(std::shared_ptr<GetCart> getCart, std::shared_ptr<CreateOrder> createOrder,
               std::shared_ptr<VerifyPayment> verifyPayment, std::shared_ptr<CheckoutLauncher> checkout,
               std::function<void()> onPaid, std::shared_ptr<Clock> clock = Clock::system(), QObject* parent = nullptr);

  // Reads the cart; a cart holding a course is paid for at once, anything else is reviewed.
  QCoro::Task<void> start();
  // Makes a new order and takes it through the checkout and the verification.
  QCoro::Task<void> pay();
  // The verify button: asks the server about the current payment again. Ignored before the order
  // exists and while a verification is already running, so one payment is confirmed once.
  QCoro::Task<void> verify(std::optional<QString> razorpayPaymentId = std::nullopt,
                           std::optional<QString> signature = std::nullopt);
  // After a failure: a payment the checkout took that is still pending, or whose verification did
  // not answer, is verified again (a second order could charge the student twice); a checkout that
  // failed or was given up, or a payment the server verified as failed, makes a new order.
  QCoro::Task<void> retry();

  bool verifying() const { return verifying_; }

 private:
  QCoro::Task<void> runVerification(std::optional<QString> razorpayPaymentId, std::optional<QString> signature);

  std::shared_ptr<GetCart> getCart_;
  std::shared_ptr<CreateOrder> createOrder_;
  std::shared_ptr<VerifyPayment> verifyPayment_;
  std::shared_ptr<CheckoutLauncher> checkout_;
  std::function<void()> onPaid_;
  std::shared_ptr<Clock> clock_;

  QString paymentId_;
  PaymentChoosing review_;
  bool automatic_ = false;
  std::optional<QString> gatewayPaymentId_;
  std::optional<QString> signature_;
  // The current order reached the verification (the checkout took it, or it needed none).
  bool verifyOnRetry_ = false;
  // The server verified the current payment as failed: it is over, asking again cannot change it.
  bool verifiedFailed_ = false;
  bool verifying_ = false;
};

}  // namespace velmora
