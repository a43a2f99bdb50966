#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/cart/presentation/cubit/cart_ui_state.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velmora {

// The student's cart for the whole process: one instance from the registry, shared by the cart
// tab, the course pages, the packages and the payment hook, and never closed. Operations may
// overlap; each applies its answer to the state current when the answer arrives, so the last answer
// decides the cart. None throws.
class CartCubit : public Cubit<CartUiState> {
  Q_OBJECT
 public:
  CartCubit(std::shared_ptr<GetCart> getCart, std::shared_ptr<AddToCart> addToCart,
            std::shared_ptr<ApplyCoupon> applyCoupon, std::shared_ptr<RemoveCoupon> removeCoupon,
            std::shared_ptr<AddToCartAtTier> addToCartAtTier, std::shared_ptr<RemoveCartItem> removeCartItem,
            QObject* parent = nullptr);

  // Reads the cart again; the cart on screen stays until the answer replaces it.
  QCoro::Task<void> load();
  // Adds the course at the default tier; the cart shows the new cart or the failure. Gives the
  // outcome back for callers that tell the student (the state holds it either way).
  QCoro::Task<Result<void>> add(Course course);
  // Nothing when the course is in the cart; else the failure's text, and the cart stays as it was.
  QCoro::Task<std::optional<QString>> addAtTier(Course course, qint64 tier);
  QCoro::Task<std::optional<QString>> removeItem(QString courseId);
  // A blank code sends nothing. Accepted: the new cart and the sheet closed; refused: the error
  // phase with the reason.
  QCoro::Task<void> applyCoupon(QString code);
  QCoro::Task<void> removeCoupon();
  void openCoupon();
  void closeCoupon();

  // A failure's text as the cart shows it: without its first "Exception: ".
  static QString failureText(const QString& message);

  // The cart of the latest answer, empty or not; none before the first.
  const std::optional<CartSummary>& lastCart() const { return lastCart_; }

 private:
  ViewState<CartSummary> take(const CartSummary& summary);
  QCoro::Task<void> replaceCart(QCoro::Task<Result<CartSummary>> request);

  std::shared_ptr<GetCart> getCart_;
  std::shared_ptr<AddToCart> addToCart_;
  std::shared_ptr<ApplyCoupon> applyCoupon_;
  std::shared_ptr<RemoveCoupon> removeCoupon_;
  std::shared_ptr<AddToCartAtTier> addToCartAtTier_;
  std::shared_ptr<RemoveCartItem> removeCartItem_;
  std::optional<CartSummary> lastCart_;
};

}  // namespace velmora
