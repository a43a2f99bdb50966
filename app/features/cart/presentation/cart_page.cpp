#include "app/features/cart/presentation/cart_page.h"

#include "app/core/payments/bundle_remover.h"
#include "app/core/payments/money.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/usecase/guard.h"
#include "app/core/utils/detached.h"

#include <QPointer>
#include <QVariantMap>

namespace velmora {

namespace {

QString minus(qint64 amount) { return QStringLiteral("-") + Money::fmt(amount); }

QString bundleTitle(const CartBundle& b) {
  const QString name =
      b.mode == QLatin1String("hustler") ? AppStrings::bundleHustlerName() : AppStrings::bundleTopperName();
  return name + QStringLiteral(" \u00B7 ") + AppStrings::bundleSubjects(int(b.courses.size()));
}

}  // namespace

CartPage::CartPage(PageContext& pages, std::shared_ptr<CartCubit> cart, std::shared_ptr<BundleRemover> bundles,
                   QObject* parent)
    : QObject(parent), pages_(pages), cart_(std::move(cart)), bundleRemover_(std::move(bundles)) {
  connect(cart_.get(), &CubitBase::stateChanged, this, &CartPage::follow);
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CartPage::follow);
  follow();
  detached(cart_->load());
}

void CartPage::follow() {
  courses_.clear();
  bundles_.clear();
  if (const CartSummary* cart = cart_->state().cart.data()) {
    for (const Course& c : cart->courses)
      courses_ << QVariantMap{{QStringLiteral("id"), c.id()},
                              {QStringLiteral("course"), c.toVariantMap()},
                              {QStringLiteral("hustler"), cart->tiers.contains(c.id())}};
    for (const CartBundle& b : cart->bundles) {
      QStringList titles;
      for (const Course& c : b.courses) titles << c.title();
      bundles_ << QVariantMap{
          {QStringLiteral("id"), b.id},
          {QStringLiteral("title"), bundleTitle(b)},
          {QStringLiteral("price"), Money::fmt(b.price)},
          {QStringLiteral("courseTitles"), titles},
          {QStringLiteral("savings"), b.savings > 0 ? AppStrings::bundleYouSave(Money::fmt(b.savings)) : QString()}};
    }
  }
  emit changed();
}

CartPage::Look CartPage::look() const {
  switch (cart_->state().cart.kind()) {
    case ViewState<CartSummary>::Kind::Loading:
      return Loading;
    case ViewState<CartSummary>::Kind::Empty:
      return Empty;
    case ViewState<CartSummary>::Kind::Data:
      return Content;
    case ViewState<CartSummary>::Kind::Failure:
      return Failure;
  }
  return Loading;
}

QString CartPage::mudrasLabel() const {
  const CartSummary* cart = cart_->state().cart.data();
  return AppStrings::mudrasApplied(cart ? int(cart->mudrasApplied) : 0);
}

QString CartPage::mudraAmount() const {
  const CartSummary* cart = cart_->state().cart.data();
  return minus(cart ? cart->mudraMoney() : 0);
}

QString CartPage::couponCode() const {
  const CartSummary* cart = cart_->state().cart.data();
  return cart && cart->couponCode ? *cart->couponCode : QString();
}

QString CartPage::couponLabel() const {
  const CartSummary* cart = cart_->state().cart.data();
  return AppStrings::discountApplied(cart ? int(cart->couponPercent) : 0);
}

QString CartPage::couponAmount() const {
  const CartSummary* cart = cart_->state().cart.data();
  return minus(cart ? cart->couponDiscount() : 0);
}

QString CartPage::total() const {
  const CartSummary* cart = cart_->state().cart.data();
  return Money::fmt(cart ? cart->total() : 0);
}

CartPage::Coupon CartPage::coupon() const {
  switch (cart_->state().coupon) {
    case CouponPhase::hidden:
      return Hidden;
    case CouponPhase::idle:
      return Idle;
    case CouponPhase::applying:
      return Applying;
    case CouponPhase::error:
      return Refused;
  }
  return Hidden;
}

void CartPage::setCouponText(const QString& text) {
  if (text == couponText_) return;
  couponText_ = text;
  emit couponTextChanged();
}

void CartPage::onRetry() { detached(cart_->load()); }

void CartPage::onNotifications() { pages_.open(QStringLiteral("/notifications")); }

void CartPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void CartPage::onPay() { pages_.open(QStringLiteral("/cart/payment")); }

void CartPage::onOpenCoupon() { cart_->openCoupon(); }

void CartPage::onCloseCoupon() { cart_->closeCoupon(); }

void CartPage::onRemoveCoupon() { detached(cart_->removeCoupon()); }

void CartPage::onBrowse() { pages_.go(QStringLiteral("/home")); }

void CartPage::onBundleOffer() {
  if (bundleRemover_) pages_.open(QStringLiteral("/bundle"));
}

void CartPage::onRemoveBundle(const QString& bundleId) {
  if (bundleRemover_) detached(removeBundle(bundleId));
}

void CartPage::onRemoveCourse(const QString& courseId) { detached(removeCourse(courseId)); }

void CartPage::onApplyCoupon(const QString& code) { detached(cart_->applyCoupon(code)); }

QCoro::Task<void> CartPage::removeBundle(QString bundleId) {
  QPointer<CartPage> self(this);
  const auto remover = bundleRemover_;
  const auto cart = cart_;
  auto removal = guard([remover, bundleId] { return remover->removeBundle(bundleId); });
  const Result<void> removed = co_await std::move(removal);
  if (removed.isErr()) {
    // The cart keeps showing the bundle; the student is told why.
    if (self) pages_.showSnackBar(CartCubit::failureText(removed.failure().message()));
    co_return;
  }
  auto reload = cart->load();
  co_await std::move(reload);
}

QCoro::Task<void> CartPage::removeCourse(QString courseId) {
  QPointer<CartPage> self(this);
  const auto cart = cart_;
  auto removal = cart->removeItem(std::move(courseId));
  const std::optional<QString> failure = co_await std::move(removal);
  if (failure && self) pages_.showSnackBar(*failure);
}

}  // namespace velmora
