#include "app/features/cart/presentation/cubit/cart_cubit.h"

#include <QPointer>

// g++ 12 mishandles temporaries inside a co_await expression: every call is made into a local
// first and then awaited. After each wait the state holder may be gone (a test's registry), so
// `this` is guarded.

namespace velmora {

CartCubit::CartCubit(std::shared_ptr<GetCart> getCart, std::shared_ptr<AddToCart> addToCart,
                     std::shared_ptr<ApplyCoupon> applyCoupon, std::shared_ptr<RemoveCoupon> removeCoupon,
                     std::shared_ptr<AddToCartAtTier> addToCartAtTier, std::shared_ptr<RemoveCartItem> removeCartItem,
                     QObject* parent)
    : Cubit(CartUiState{}, parent),
      getCart_(std::move(getCart)),
      addToCart_(std::move(addToCart)),
      applyCoupon_(std::move(applyCoupon)),
      removeCoupon_(std::move(removeCoupon)),
      addToCartAtTier_(std::move(addToCartAtTier)),
      removeCartItem_(std::move(removeCartItem)) {}

QString CartCubit::failureText(const QString& message) {
  static const QString prefix = QStringLiteral("Exception: ");
  QString text = message;
  const qsizetype at = text.indexOf(prefix);
  if (at >= 0) text.remove(at, prefix.size());
  return text;
}

ViewState<CartSummary> CartCubit::take(const CartSummary& summary) {
  lastCart_ = summary;
  return cartViewOf(summary);
}

QCoro::Task<void> CartCubit::replaceCart(QCoro::Task<Result<CartSummary>> request) {
  QPointer<CartCubit> self(this);
  const Result<CartSummary> result = co_await std::move(request);
  if (!self) co_return;
  if (result.isOk())
    emitState(state().copyWith({.cart = take(result.value())}));
  else
    emitState(state().copyWith({.cart = ViewFailure{result.failure().message()}}));
}

QCoro::Task<void> CartCubit::load() {
  auto request = getCart_->call();
  auto replaced = replaceCart(std::move(request));
  co_await std::move(replaced);
}

QCoro::Task<Result<void>> CartCubit::add(Course course) {
  QPointer<CartCubit> self(this);
  auto request = addToCart_->call(std::move(course));
  const Result<CartSummary> result = co_await std::move(request);
  if (self) {
    if (result.isOk())
      emitState(state().copyWith({.cart = take(result.value())}));
    else
      emitState(state().copyWith({.cart = ViewFailure{result.failure().message()}}));
  }
  if (result.isErr()) co_return Err{result.failure()};
  co_return Ok<void>{};
}

QCoro::Task<std::optional<QString>> CartCubit::addAtTier(Course course, qint64 tier) {
  QPointer<CartCubit> self(this);
  auto request = addToCartAtTier_->call({.course = std::move(course), .tier = tier});
  const Result<CartSummary> result = co_await std::move(request);
  if (result.isOk()) {
    if (self) emitState(state().copyWith({.cart = take(result.value())}));
    co_return std::nullopt;
  }
  if (self) emitState(state().copyWith({}));
  co_return failureText(result.failure().message());
}

QCoro::Task<std::optional<QString>> CartCubit::removeItem(QString courseId) {
  QPointer<CartCubit> self(this);
  auto request = removeCartItem_->call(std::move(courseId));
  const Result<CartSummary> result = co_await std::move(request);
  if (result.isOk()) {
    if (self) emitState(state().copyWith({.cart = take(result.value())}));
    co_return std::nullopt;
  }
  if (self) emitState(state().copyWith({}));
  co_return failureText(result.failure().message());
}

QCoro::Task<void> CartCubit::applyCoupon(QString code) {
  if (code.trimmed().isEmpty()) co_return;
  QPointer<CartCubit> self(this);
  emitState(state().copyWith({.coupon = CouponPhase::applying}));
  auto request = applyCoupon_->call(code);
  const Result<CartSummary> result = co_await std::move(request);
  if (!self) co_return;
  if (result.isOk())
    emitState(CartUiState{.cart = take(result.value()), .coupon = CouponPhase::hidden});
  else
    emitState(state().copyWith({.coupon = CouponPhase::error, .couponError = failureText(result.failure().message())}));
}

QCoro::Task<void> CartCubit::removeCoupon() {
  auto request = removeCoupon_->call();
  auto replaced = replaceCart(std::move(request));
  co_await std::move(replaced);
}

void CartCubit::openCoupon() { emitState(state().copyWith({.coupon = CouponPhase::idle})); }

void CartCubit::closeCoupon() { emitState(state().copyWith({.coupon = CouponPhase::hidden})); }

}  // namespace velmora
