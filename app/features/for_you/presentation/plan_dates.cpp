/*
 * Takes the calendar day out of a date text and formats it for the plan page and the chart.
 * `isoDay` does all the parsing; the other functions build on it and handle its empty result.
 */
#include "app/features/for_you/presentation/plan_dates.h"

#include "app/core/strings/app_strings.h"

#include <QDateTime>

namespace velmora {

std::optional<QDate> isoDay(const QString& text) {
  const QString trimmed = text.trimmed();
  // Ten characters leave room for a plain date only, so "2025-02-30" ends here with no day.
  if (trimmed.size() == 10) {
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid()) return date;
    return std::nullopt;
  }
  // The day as written, whatever the offset: the server's date is the student's day.
  const QDateTime when = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
  // The whole text must parse, yet only its first ten characters count:
  // "2025-03-14T23:30:00-05:00" stays the 14th in any time zone.
  if (when.isValid() && trimmed.size() > 10) {
    const QDate date = QDate::fromString(trimmed.left(10), Qt::ISODate);
    if (date.isValid()) return date;
  }
  return std::nullopt;
}

QString shortWeekday(const QString& text) {
  const auto day = isoDay(text);
  if (!day) return {};
  switch (day->dayOfWeek()) {
    case 1:
      return AppStrings::mon();
    case 2:
      return AppStrings::tue();
    case 3:
      return AppStrings::wed();
    case 4:
      return AppStrings::thu();
    case 5:
      return AppStrings::fri();
    case 6:
      return AppStrings::sat();
    // Qt numbers Monday 1 to Sunday 7, and the date is valid, so this is 7.
    default:
      return AppStrings::sun();
  }
}

QString dayOfMonth(const QString& text) {
  const auto day = isoDay(text);
  return day ? QString::number(day->day()) : QString();
}

QString shortDate(const QString& text) {
  const auto day = isoDay(text);
  if (!day) return text;
  const QString months[] = {AppStrings::jan(), AppStrings::feb(), AppStrings::mar(), AppStrings::apr(),
                            AppStrings::may(), AppStrings::jun(), AppStrings::jul(), AppStrings::aug(),
                            AppStrings::sep(), AppStrings::oct(), AppStrings::nov(), AppStrings::dec()};
  // Months count from 1 and the array from 0: March, 3, reads index 2.
  return QString::number(day->day()) + QLatin1Char(' ') + months[day->month() - 1];
}

}  // namespace velmora
