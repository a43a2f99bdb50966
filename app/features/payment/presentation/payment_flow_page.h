#pragma once

#include "app/core/utils/clock.h"
#include "app/features/payment/presentation/cubit/payment_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <memory>

namespace velmora {

class PageContext;

// The payment route ("/cart/payment"): one payment from the review of the cart to its result. It
// owns a new payment state holder, starts it and closes it when it goes. The screen shown follows
// the state, except that the payment-in-progress screen stays 750 ms with its leaving animation
// before a success or a failure replaces it.
class PaymentFlowPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Stage stage READ stage NOTIFY changed FINAL)
  Q_PROPERTY(bool leaving READ leaving NOTIFY changed FINAL)
  // The review.
  Q_PROPERTY(ReviewLook reviewLook READ reviewLook NOTIFY changed FINAL)
  // One entry per course of the cart: `title`, `price`.
  Q_PROPERTY(QVariantList reviewCourses READ reviewCourses NOTIFY changed FINAL)
  Q_PROPERTY(QString subtotal READ subtotal NOTIFY changed FINAL)
  // Empty when the line is not shown.
  Q_PROPERTY(QString couponAmount READ couponAmount NOTIFY changed FINAL)
  Q_PROPERTY(QString mudrasLabel READ mudrasLabel NOTIFY changed FINAL)
  Q_PROPERTY(QString mudrasAmount READ mudrasAmount NOTIFY changed FINAL)
  Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
  Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
  Q_PROPERTY(QString payLabel READ payLabel NOTIFY changed FINAL)
  Q_PROPERTY(bool payEnabled READ payEnabled NOTIFY changed FINAL)
  // The loading, failure and success screens.
  Q_PROPERTY(QString paymentIdLabel READ paymentIdLabel NOTIFY changed FINAL)
  Q_PROPERTY(QString errorCodeLabel READ errorCodeLabel NOTIFY changed FINAL)
  // The courses the payment bought, as Course::toVariantMap gives them.
  Q_PROPERTY(QVariantList paidCourses READ paidCourses NOTIFY changed FINAL)
  // The hosted checkout whose dialog the screen draws; null for another kind of checkout.
  Q_PROPERTY(QObject* checkout READ checkout CONSTANT FINAL)
  // How long the success screen's hero fills the page, in ms.
  Q_PROPERTY(int revealDelay READ revealDelay CONSTANT FINAL)

 public:
  static constexpr std::chrono::milliseconds kHold{750};
  static constexpr int kRevealDelayMs = 4800;

  enum Stage { Review, Loading, Failed, Success, Cancelled };
  Q_ENUM(Stage)
  // No summary yet (a spinner), no summary with a failure text, or the cart's lines.
  enum ReviewLook { Reading, Unreadable, Lines };
  Q_ENUM(ReviewLook)

  PaymentFlowPage(PageContext& pages, std::shared_ptr<PaymentCubit> cubit, QObject* checkout = nullptr,
                  std::shared_ptr<Clock> clock = Clock::system(), QObject* parent = nullptr);
  ~PaymentFlowPage() override;

  PaymentCubit& cubit() const { return *cubit_; }
  // The state on screen (it lags behind the state holder's during the hold).
  const PaymentState& shown() const { return shown_; }

  Stage stage() const;
  bool leaving() const { return leaving_; }
  ReviewLook reviewLook() const;
  QVariantList reviewCourses() const;
  QString subtotal() const;
  QString couponAmount() const;
  QString mudrasLabel() const;
  QString mudrasAmount() const;
  QString total() const;
  QString error() const;
  QString payLabel() const;
  bool payEnabled() const;
  QString paymentIdLabel() const;
  QString errorCodeLabel() const;
  QVariantList paidCourses() const;
  QObject* checkout() const { return checkout_; }
  int revealDelay() const { return kRevealDelayMs; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onPay();
  Q_INVOKABLE void onVerify();
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onSupport();
  Q_INVOKABLE void onStartLearning();

 signals:
  void changed();

 private:
  void follow();
  QCoro::Task<void> hold(int generation);
  const CartSummary* summary() const;

  PageContext& pages_;
  std::shared_ptr<PaymentCubit> cubit_;
  QPointer<QObject> checkout_;
  std::shared_ptr<Clock> clock_;
  PaymentState shown_;
  bool leaving_ = false;
  // Each hold has its number; a newer number cancels the older hold.
  int holdGeneration_ = 0;
  bool holding_ = false;
};

}  // namespace velmora
