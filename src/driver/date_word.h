#pragma once
// The value of the word date=: a day of the real sky.
#include <string>
#include <string_view>

#include "sim/julian_day.h"

// "YYYY-MM-DD" (four digits, two and two, of the Gregorian calendar) or "today", which
// is today. True, with the day in date, when the value names a sky date (real_sky.h); a
// malformed value or a day outside the range gives false and leaves date alone.
bool ParseDateWord(std::string_view value, CivilDate today, CivilDate& date);

// The machine's date in universal time.
CivilDate TodayInUniversalTime();

// The line on standard error for a value of date= that ParseDateWord refused, in the
// program's language: the word and the range of days.
std::string BadDateLine(std::string_view value);
