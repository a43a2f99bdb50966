#include "app/features/cart/presentation/shared_course_cart.h"

#include "app/features/cart/presentation/cubit/cart_cubit.h"

#include <algorithm>

namespace velmora {

QCoro::Task<Result<void>> SharedCourseCart::add(Course course) { return cart_->add(std::move(course)); }

bool SharedCourseCart::contains(const QString& courseId) const {
  const std::optional<CartSummary>& cart = cart_->lastCart();
  if (!cart) return false;
  const auto same = [&](const Course& c) { return c.id() == courseId; };
  if (std::any_of(cart->courses.begin(), cart->courses.end(), same)) return true;
  return std::any_of(cart->bundles.begin(), cart->bundles.end(),
                     [&](const CartBundle& b) { return std::any_of(b.courses.begin(), b.courses.end(), same); });
}

std::optional<CourseCart::Savings> SharedCourseCart::savings() const {
  const std::optional<CartSummary>& cart = cart_->lastCart();
  if (!cart) return std::nullopt;
  return Savings{.availableMudras = cart->mudrasAvailable,
                 .mudrasApplied = int(cart->mudrasApplied),
                 .discount = cart->mudraMoney()};
}

}  // namespace velmora
