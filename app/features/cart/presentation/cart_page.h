#pragma once

#include "app/features/cart/presentation/cubit/cart_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace velmora {

class BundleRemover;
class PageContext;

// The cart tab ("/cart"): the shared cart, its discounts and the coupon sheet. Reads the cart
// afresh on every visit while the cart held so far stays on screen. The coupon text typed here
// lives as long as the page: it survives every state, not a new visit.
class CartPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // One entry per course, in the cart's order: `id`, `course` (as Course::toVariantMap gives it)
  // and `hustler` (bought as the "hustler" package).
  Q_PROPERTY(QVariantList courses READ courses NOTIFY changed FINAL)
  // One entry per bundle: `id`, `title`, `price`, `courseTitles` and `savings` (empty for none).
  Q_PROPERTY(QVariantList bundles READ bundles NOTIFY changed FINAL)
  // Bundles can be bought and removed here (the packages service is there).
  Q_PROPERTY(bool bundleActions READ bundleActions CONSTANT FINAL)
  Q_PROPERTY(QString mudrasLabel READ mudrasLabel NOTIFY changed FINAL)
  Q_PROPERTY(QString mudraAmount READ mudraAmount NOTIFY changed FINAL)
  // Empty when the cart has no coupon.
  Q_PROPERTY(QString couponCode READ couponCode NOTIFY changed FINAL)
  Q_PROPERTY(QString couponLabel READ couponLabel NOTIFY changed FINAL)
  Q_PROPERTY(QString couponAmount READ couponAmount NOTIFY changed FINAL)
  Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
  Q_PROPERTY(Coupon coupon READ coupon NOTIFY changed FINAL)
  // Why the last code was refused; empty for none.
  Q_PROPERTY(QString couponError READ couponError NOTIFY changed FINAL)
  Q_PROPERTY(QString couponText READ couponText WRITE setCouponText NOTIFY couponTextChanged FINAL)

 public:
  // The spinner, the empty cart, the cart itself, or the failure view with a retry.
  enum Look { Loading, Empty, Content, Failure };
  Q_ENUM(Look)
  // The coupon sheet: not shown, open, applying a code, or showing why a code was refused.
  enum Coupon { Hidden, Idle, Applying, Refused };
  Q_ENUM(Coupon)

  CartPage(PageContext& pages, std::shared_ptr<CartCubit> cart, std::shared_ptr<BundleRemover> bundles,
           QObject* parent = nullptr);

  Look look() const;
  QString message() const { return cart_->state().cart.message(); }
  QVariantList courses() const { return courses_; }
  QVariantList bundles() const { return bundles_; }
  bool bundleActions() const { return bundleRemover_ != nullptr; }
  QString mudrasLabel() const;
  QString mudraAmount() const;
  QString couponCode() const;
  QString couponLabel() const;
  QString couponAmount() const;
  QString total() const;
  Coupon coupon() const;
  QString couponError() const { return cart_->state().couponError.value_or(QString()); }
  QString couponText() const { return couponText_; }
  void setCouponText(const QString& text);

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onNotifications();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onPay();
  Q_INVOKABLE void onOpenCoupon();
  Q_INVOKABLE void onCloseCoupon();
  Q_INVOKABLE void onRemoveCoupon();
  Q_INVOKABLE void onBrowse();
  Q_INVOKABLE void onBundleOffer();
  Q_INVOKABLE void onRemoveBundle(const QString& bundleId);
  Q_INVOKABLE void onRemoveCourse(const QString& courseId);
  // The code as typed, untrimmed.
  Q_INVOKABLE void onApplyCoupon(const QString& code);

 signals:
  void changed();
  void couponTextChanged();

 private:
  void follow();
  QCoro::Task<void> removeBundle(QString bundleId);
  QCoro::Task<void> removeCourse(QString courseId);

  PageContext& pages_;
  std::shared_ptr<CartCubit> cart_;
  std::shared_ptr<BundleRemover> bundleRemover_;
  QString couponText_;
  QVariantList courses_;
  QVariantList bundles_;
};

}  // namespace velmora
