#pragma once

#include "app/core/view_state/view_state.h"
#include "app/features/cart/domain/entities/cart_summary.h"

#include <QString>

#include <optional>

namespace velmora {

// Where the coupon sheet stands: not shown, open with nothing sent, a code being applied, or the
// last code refused.
enum class CouponPhase { hidden, idle, applying, error };

// What the cart tab shows: the cart, the coupon sheet's phase, and why the last code was refused
// (only in the error phase).
struct CartUiState {
  ViewState<CartSummary> cart = ViewLoading{};
  CouponPhase coupon = CouponPhase::hidden;
  std::optional<QString> couponError;

  // The fields to replace; `couponError` is replaced every time, so leaving it out clears it.
  struct Change {
    std::optional<ViewState<CartSummary>> cart;
    std::optional<CouponPhase> coupon;
    std::optional<QString> couponError;
  };
  CartUiState copyWith(Change change) const {
    return CartUiState{change.cart ? std::move(*change.cart) : cart, change.coupon.value_or(coupon),
                       std::move(change.couponError)};
  }

  bool operator==(const CartUiState&) const = default;
};

// The cart view of a summary: a cart without courses and bundles is empty.
inline ViewState<CartSummary> cartViewOf(CartSummary summary) {
  if (summary.isEmpty()) return ViewEmpty{};
  return ViewData<CartSummary>{std::move(summary)};
}

}  // namespace velmora
