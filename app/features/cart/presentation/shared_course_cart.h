#pragma once

#include "app/core/payments/course_cart.h"

#include <memory>

namespace velmora {

class CartCubit;

// The shared cart as the course pages reach it, over the process-wide cart state holder.
class SharedCourseCart : public CourseCart {
 public:
  explicit SharedCourseCart(std::shared_ptr<CartCubit> cart) : cart_(std::move(cart)) {}

  QCoro::Task<Result<void>> add(Course course) override;
  // A course in the cart on its own or inside one of its bundles.
  bool contains(const QString& courseId) const override;
  // Known once the cart has been read; the discount is the mudras' worth.
  std::optional<Savings> savings() const override;

 private:
  std::shared_ptr<CartCubit> cart_;
};

}  // namespace velmora
