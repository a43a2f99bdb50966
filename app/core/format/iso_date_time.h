#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora {

// Reads an ISO 8601 date and time as servers write it: "2026-03-01", "2026-03-01T09:30",
// "2026-03-01 09:30:15.123456Z", "2026-03-01T09:30:15+05:30". A space may stand for "T";
// fractions may carry any number of digits (kept to milliseconds); without an offset the time is
// local time. Anything else gives none.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

}  // namespace velmora
