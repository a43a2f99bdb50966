#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace velmora {

// Day of month, short month name (in the current language) and year: "5 Mar 2025". The date is
// taken as it is, without conversion to local time.
QString formatDay(const QDate& date);

// "Course available from 1 Aug 2025", or "Course available soon" (in the current language)
// without a date.
QString availableFromLabel(const std::optional<QDate>& date);

// The short month name (1 to 12) in the current language.
QString shortMonthName(int month);

}  // namespace velmora
