#include "app/core/format/day_format.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QString shortMonthName(int month) {
  using Getter = QString (*)();
  static constexpr Getter months[] = {&AppStrings::jan, &AppStrings::feb, &AppStrings::mar, &AppStrings::apr,
                                      &AppStrings::may, &AppStrings::jun, &AppStrings::jul, &AppStrings::aug,
                                      &AppStrings::sep, &AppStrings::oct, &AppStrings::nov, &AppStrings::dec};
  if (month < 1 || month > 12) return {};
  return months[month - 1]();
}

QString formatDay(const QDate& date) {
  return QString::number(date.day()) + QLatin1Char(' ') + shortMonthName(date.month()) + QLatin1Char(' ') +
         QString::number(date.year());
}

QString availableFromLabel(const std::optional<QDate>& date) {
  if (!date) return AppStrings::courseAvailableSoon();
  return QStringLiteral("Course available from ") + formatDay(*date);
}

}  // namespace velmora
