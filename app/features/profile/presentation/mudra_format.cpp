/*
 * Turns ledger entries into what the mudra history displays: the filtered list, the signed amount
 * and the date.
 */
#include "app/features/profile/presentation/mudra_format.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QList<MudraEntry> filterMudras(const QList<MudraEntry>& entries, MudraFilter filter) {
  // Must come first: the comparison below knows only credit or not, and would treat `all` as
  // debit.
  if (filter == MudraFilter::all) return entries;
  QList<MudraEntry> shown;
  for (const MudraEntry& entry : entries)
    if (entry.credit == (filter == MudraFilter::credit)) shown.append(entry);
  return shown;
}

QString mudraAmount(const MudraEntry& entry) {
  return (entry.credit ? QStringLiteral("+") : QStringLiteral("\u2212")) + QString::number(entry.amount);
}

QString mudraWhen(const QDateTime& at) {
  using Getter = QString (*)();
  // Holds functions rather than texts, so the month name is looked up anew at each call.
  static constexpr Getter months[] = {&AppStrings::jan, &AppStrings::feb, &AppStrings::mar, &AppStrings::apr,
                                      &AppStrings::may, &AppStrings::jun, &AppStrings::jul, &AppStrings::aug,
                                      &AppStrings::sep, &AppStrings::oct, &AppStrings::nov, &AppStrings::dec};
  // The local day can differ from the stored one: 31 December 20:00 UTC is 1 January at UTC+5:30.
  const QDate day = at.toLocalTime().date();
  // An invalid date has month 0, which would index before the table.
  if (!day.isValid()) return {};
  return QString::number(day.day()) + QLatin1Char(' ') + months[day.month() - 1]() + QLatin1Char(' ') +
         QString::number(day.year());
}

}  // namespace velmora
