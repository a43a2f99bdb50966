/*
 * Formats a payment record in two shapes: a short tile for a list and a full receipt. Both are
 * built from the same small helpers, so amounts and status read alike in each. Month names and
 * several captions are fixed English, while the status and some labels come from the app's strings
 * and follow the language.
 */
#include "app/features/profile/presentation/payment_format.h"

#include "app/core/payments/money.h"
#include "app/core/strings/app_strings.h"

namespace velmora {

namespace {

const char* const kAbbreviations[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Months count from 1, so 10 reads index 9. Anything outside 1 to 12, such as the 0 of an invalid
// date, gives an empty text.
QString entry(const char* const* table, int month) {
  return month >= 1 && month <= 12 ? QString::fromLatin1(table[month - 1]) : QString();
}

// Whole units without digit grouping: 1180 becomes the symbol followed by "1180".
QString rupees(qint64 amount) { return Money::symbol() + QString::number(amount); }

}  // namespace

QString PaymentFormat::monthAbbreviation(int month) { return entry(kAbbreviations, month); }

QString PaymentFormat::monthName(int month) { return entry(kMonths, month); }

QString PaymentFormat::statusLabel(PaymentStatus status) {
  switch (status) {
    case PaymentStatus::pending:
      return AppStrings::pending();
    case PaymentStatus::successful:
      return AppStrings::successful();
    // Leaves the switch for the return at the end, which also covers a value outside the enum.
    case PaymentStatus::failed:
      break;
  }
  return AppStrings::failed();
}

QString PaymentFormat::tileAmount(const PaymentRecord& record) {
  // With a subtotal of 1000 and tax of 180 the tile reads 1180.00 after the symbol; the ".00" is
  // fixed text, as the sum is a whole number.
  return rupees(record.subtotal + record.tax) + QStringLiteral(".00 \u2022 ") + statusLabel(record.status);
}

// Drops only the first "#", wherever it stands: "#A#1" becomes "A#1". An id without one is
// unchanged.
QString PaymentFormat::receiptId(const QString& id) {
  QString shown = id;
  const qsizetype hash = shown.indexOf(QLatin1Char('#'));
  if (hash >= 0) shown.remove(hash, 1);
  return shown;
}

QString PaymentFormat::receiptDate(const QDateTime& date) {
  // The day is taken as the record's own time zone has it, with no conversion to local time.
  const QDate day = date.date();
  return QStringLiteral("%1 %2 %3").arg(day.day()).arg(monthName(day.month())).arg(day.year(), 4, 10, QLatin1Char('0'));
}

QVariantMap PaymentFormat::tile(const PaymentRecord& record) {
  return {{QStringLiteral("day"), QString::number(record.date.date().day())},
          {QStringLiteral("month"), monthAbbreviation(record.date.date().month())},
          {QStringLiteral("id"), record.id},
          {QStringLiteral("amount"), tileAmount(record)}};
}

// Upper-cases both sides, so "payment ID" becomes "PAYMENT ID: " and a date reads "5 OCTOBER
// 2024". Callers can pass ordinary case.
QVariantMap PaymentFormat::keyRow(const QString& label, const QString& value) {
  return {{QStringLiteral("key"), label.toUpper() + QStringLiteral(": ")}, {QStringLiteral("value"), value.toUpper()}};
}

QVariantMap PaymentFormat::receipt(const PaymentRecord& record) {
  const QVariantList details{keyRow(QStringLiteral("payment ID"), receiptId(record.id)),
                             keyRow(QStringLiteral("payment date"), receiptDate(record.date)),
                             keyRow(AppStrings::paymentStatus(), statusLabel(record.status))};
  QVariantList method{keyRow(QStringLiteral("payment method"), record.method)};
  // The row exists only when the record has the value, so `method` holds one or two rows.
  if (record.vpa) method.append(keyRow(QStringLiteral("VPA"), *record.vpa));
  QVariantList courses;
  for (const Course& course : record.courses)
    courses.append(QVariantMap{{QStringLiteral("title"), course.title()},
                               {QStringLiteral("subtitle"), course.subtitle()},
                               {QStringLiteral("tag"), course.tag()},
                               {QStringLiteral("price"), Money::fmt(course.price())}});
  // The tax is shown as recorded, and the total is added up here just as in `tileAmount`, so tile
  // and receipt agree.
  const QVariantList sums{
      QVariantMap{{QStringLiteral("label"), QStringLiteral("SUBTOTAL")},
                  {QStringLiteral("amount"), rupees(record.subtotal)}},
      QVariantMap{{QStringLiteral("label"), AppStrings::tax18()}, {QStringLiteral("amount"), rupees(record.tax)}},
      QVariantMap{{QStringLiteral("label"), QStringLiteral("TOTAL")},
                  {QStringLiteral("amount"), rupees(record.subtotal + record.tax)}}};
  // `barcode` carries the id untouched, with any "#" and its original case, unlike the id row in
  // `details`.
  return {{QStringLiteral("details"), details},
          {QStringLiteral("method"), method},
          {QStringLiteral("courses"), courses},
          {QStringLiteral("sums"), sums},
          {QStringLiteral("barcode"), record.id}};
}

}  // namespace velmora
