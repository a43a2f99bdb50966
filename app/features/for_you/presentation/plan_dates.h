#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace velmora {

// The calendar day of an ISO 8601 date ("2025-03-14") or date-time ("2025-03-14T09:30:00Z",
// with or without an offset); none for any other text.
std::optional<QDate> isoDay(const QString& text);

// The localised short weekday ("Mon" … "Sun") of an ISO date text; "" when it is no date.
QString shortWeekday(const QString& text);

// The day of the month without a leading zero; "" when the text is no date.
QString dayOfMonth(const QString& text);

// "14 Mar" (the month localised) for an ISO date text; the text unchanged otherwise.
QString shortDate(const QString& text);

}  // namespace velmora
