#include "app/features/cart/domain/entities/cart_summary.h"

#include <algorithm>
#include <cmath>

namespace velmora {

qint64 CartSummary::subtotal() const {
  qint64 sum = 0;
  for (const Course& c : courses) sum += c.price();
  for (const CartBundle& b : bundles) sum += b.price;
  return sum;
}

qint64 CartSummary::couponDiscount() const {
  if (couponAmount) return *couponAmount;
  // std::round takes halves away from zero.
  return qint64(std::round(double(subtotal()) * double(couponPercent) / 100.0));
}

qint64 CartSummary::mudraMoney() const {
  if (mudraDiscount) return *mudraDiscount;
  return mudrasApplied / 10;
}

qint64 CartSummary::total() const {
  return std::clamp(subtotal() - mudraMoney() - couponDiscount(), qint64(0), kMaxTotal);
}

}  // namespace velmora
