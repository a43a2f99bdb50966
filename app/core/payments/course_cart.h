#pragma once

#include "app/core/course/course.h"
#include "app/core/view_state/result.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace velmora {

// The shared cart as the course pages use it. The cart feature implements it over its process-wide
// cart state holder and registers it under this type.
class CourseCart {
 public:
  // What the cart knows of the student's savings: the mudra balance and what the cart takes off.
  struct Savings {
    qint64 availableMudras = 0;
    int mudrasApplied = 0;
    qint64 discount = 0;  // whole rupees
    bool operator==(const Savings&) const = default;
  };

  virtual ~CourseCart() = default;

  // Adds the course at its default tier. The cart shows the outcome in its own state either way;
  // the caller gets the failure to tell the student.
  virtual QCoro::Task<Result<void>> add(Course course) = 0;
  // Whether the cart, as last seen, holds the course.
  virtual bool contains(const QString& courseId) const = 0;
  // The savings, when the cart knows them; none before it has read them.
  virtual std::optional<Savings> savings() const = 0;
};

}  // namespace velmora
