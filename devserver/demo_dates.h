#pragma once

#include "devserver/http_util.h"

#include <ctime>
#include <optional>
#include <string>

namespace velmora::devserver {

// A day as a number of days since 1970-01-01 (proleptic Gregorian calendar).
using DayNumber = long long;

// The local calendar day of `t` on this machine (where the app runs too).
DayNumber localDay(std::time_t t);
// The day of a text that starts with "YYYY-MM-DD" (a date, or a date and time); nothing otherwise.
std::optional<DayNumber> dayOf(const std::string& text);
std::string dayText(DayNumber day);

// Moves every date in `value` by `days`: each string that is a date ("2026-12-16") or a date and
// time ("2026-12-16T10:42:00Z", "…+05:30") gets the same time on the day `days` later. The
// demo's plan, activity, exams and history are written for one day and moved to the day the
// server runs, so that "today" in them is today.
void moveDates(Json& value, DayNumber days);

}  // namespace velmora::devserver
