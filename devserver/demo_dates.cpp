/*
 * Shifts the dates inside a JSON value by whole days and leaves the time of day alone. moveDates
 * walks the value, dayOf recognises a text that starts with a date and turns it into a day number,
 * and dayText writes the moved number back. Both directions go through the two calendar helpers,
 * so month ends and leap years need no care elsewhere. localDay gives a clock time in the same
 * count.
 */
#include "devserver/demo_dates.h"

#include <cctype>
#include <cstdio>

namespace velmora::devserver {

namespace {

// Howard Hinnant's days-from-civil and civil-from-days.
DayNumber daysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is taken to start in March, which puts the leap day last: 2026-02-10 is worked out as
  // part of 2025.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + DayNumber(doe) - 719468;
}

void civilFromDays(DayNumber z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = (long long)yoe + era * 400 + (m <= 2);
}

bool digitsAt(const std::string& text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// A date alone, or a date followed by "T" and a time of day.
bool isDateOrDateTime(const std::string& text) {
  if (text.size() < 10 || !digitsAt(text, 0, 4) || text[4] != '-' || !digitsAt(text, 5, 2) || text[7] != '-' ||
      !digitsAt(text, 8, 2))
    return false;
  return text.size() == 10 || (text[10] == 'T' && digitsAt(text, 11, 2) && text.size() >= 16 && text[13] == ':');
}

}  // namespace

DayNumber localDay(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return daysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday));
}

std::optional<DayNumber> dayOf(const std::string& text) {
  if (!isDateOrDateTime(text)) return std::nullopt;
  const unsigned m = unsigned(std::stoi(text.substr(5, 2)));
  const unsigned d = unsigned(std::stoi(text.substr(8, 2)));
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  return daysFromCivil(std::stoll(text.substr(0, 4)), m, d);
}

std::string dayText(DayNumber day) {
  long long y = 0;
  unsigned m = 0;
  unsigned d = 0;
  civilFromDays(day, y, m, d);
  char text[48];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u", y, m, d);
  return text;
}

void moveDates(Json& value, DayNumber days) {
  if (days == 0) return;
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // Only the first ten characters are replaced: 20 days on, "2026-12-16T10:42:00Z" becomes
    // "2027-01-05T10:42:00Z", its time and zone untouched.
    if (const auto day = dayOf(text)) value = dayText(*day + days) + text.substr(10);
  } else if (value.is_structured()) {
    // For an object this visits the values, so a key that looks like a date stays as it is.
    for (auto& child : value) moveDates(child, days);
  }
}

}  // namespace velmora::devserver
