#pragma once

#include <QDateTime>
#include <QString>

namespace velmora {

// How long ago `time` was, seen from `now`: "Just now" (in the current language), then minutes,
// hours, days, weeks, months and years in English. A time in the future is "Just now".
QString timeAgo(const QDateTime& time, const QDateTime& now = QDateTime::currentDateTime());

// The local clock time on the 12-hour clock: "09:07 PM", "12:05 AM".
QString clockLabel(const QDateTime& time);

// "Joined in " with the local month (in the current language) and year.
QString joinedLabel(const QDateTime& time);

// The full month name (1 to 12) in the current language.
QString monthName(int month);

}  // namespace velmora
