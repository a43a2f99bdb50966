#include "app/core/format/time_format.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

namespace {
QString ago(qint64 n, const char* unit) {
  return QString::number(n) + QLatin1Char(' ') + QLatin1String(unit) + (n == 1 ? QString() : QStringLiteral("s")) +
         QStringLiteral(" ago");
}
}  // namespace

QString monthName(int month) {
  using Getter = QString (*)();
  static constexpr Getter months[] = {&AppStrings::january, &AppStrings::february, &AppStrings::march,
                                      &AppStrings::april,   &AppStrings::may,      &AppStrings::june,
                                      &AppStrings::july,    &AppStrings::august,   &AppStrings::september,
                                      &AppStrings::october, &AppStrings::november, &AppStrings::december};
  if (month < 1 || month > 12) return {};
  return months[month - 1]();
}

QString timeAgo(const QDateTime& time, const QDateTime& now) {
  // Whole units of the difference, truncated toward zero.
  const qint64 seconds = time.secsTo(now);
  const qint64 minutes = seconds / 60;
  if (minutes <= 0) return AppStrings::justNow();
  if (minutes < 60) return QString::number(minutes) + QStringLiteral(" min ago");
  const qint64 hours = minutes / 60;
  if (hours < 24) return ago(hours, "hour");
  const qint64 days = hours / 24;
  if (days <= 6) return ago(days, "day");
  if (days <= 29) return ago(days / 7, "week");
  if (days <= 364) return ago(days / 30, "month");
  return ago(days / 365, "year");
}

QString clockLabel(const QDateTime& time) {
  const QTime local = time.toLocalTime().time();
  const int hour12 = local.hour() % 12 == 0 ? 12 : local.hour() % 12;
  return QStringLiteral("%1:%2 %3")
      .arg(hour12, 2, 10, QLatin1Char('0'))
      .arg(local.minute(), 2, 10, QLatin1Char('0'))
      .arg(local.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString joinedLabel(const QDateTime& time) {
  const QDate local = time.toLocalTime().date();
  return QStringLiteral("Joined in ") + monthName(local.month()) + QLatin1Char(' ') + QString::number(local.year());
}

}  // namespace velmora
