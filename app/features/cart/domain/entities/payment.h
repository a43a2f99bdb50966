#pragma once

#include "app/core/course/course.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// The order the server creates for the current cart.
struct PaymentOrder {
  QString paymentId;
  qint64 amount = 0;
  // The gateway's order; without one the payment is verified at once, with no checkout page.
  std::optional<QString> razorpayOrderId;
  std::optional<QString> razorpayKeyId;

  bool operator==(const PaymentOrder&) const = default;
};

enum class PaymentStatus { pending, successful, failed };

// One payment, as the history and the verification give it.
struct PaymentRecord {
  QString id;
  QDateTime date;  // local time
  PaymentStatus status = PaymentStatus::failed;
  QString method;
  QList<Course> courses;
  qint64 subtotal = 0;
  qint64 tax = 0;  // paid: subtotal + tax
  std::optional<QString> vpa;

  bool operator==(const PaymentRecord&) const = default;
};

}  // namespace velmora
