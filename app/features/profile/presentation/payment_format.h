#pragma once

#include "app/features/cart/domain/entities/payment.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace velmora {

// How a payment reads in its row and on its receipt. The month abbreviations and names, the
// receipt's English labels and the amounts' forms are the same in every language.
class PaymentFormat {
 public:
  // "JAN" … "DEC" for 1 … 12.
  static QString monthAbbreviation(int month);
  // "January" … "December" for 1 … 12.
  static QString monthName(int month);
  // "Pending", "Successful" or "Failed" in the current language.
  static QString statusLabel(PaymentStatus status);
  // "₹", subtotal + tax, ".00 • " and the status label.
  static QString tileAmount(const PaymentRecord& record);
  // The id without its first "#".
  static QString receiptId(const QString& id);
  // Day, month name and year: "5 October 2024".
  static QString receiptDate(const QDateTime& date);
  // The row for QML: `day`, `month`, `id` and `amount`.
  static QVariantMap tile(const PaymentRecord& record);
  // A key row, upper-cased: the label with ": " and the value.
  static QVariantMap keyRow(const QString& label, const QString& value);
  // The receipt for QML: `details` (key rows before the first divider), `method` (key rows of the
  // method and the VPA), `courses` (title, subtitle, tag, price), `sums` (label, amount) and
  // `barcode` (the id as stored).
  static QVariantMap receipt(const PaymentRecord& record);
};

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::PaymentRecord)
