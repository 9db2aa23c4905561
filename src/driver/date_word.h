#pragma once
// The value of the word date=: a day of the real sky.
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/julian_day.h"

// A moment of the real sky's start: a day and the seconds since its 0h.
struct SkyMoment {
  CivilDate day{};
  int32_t second = 0;  // 0..86399

  bool operator==(const SkyMoment&) const = default;
};

// "YYYY-MM-DD" (four digits, two and two, of the Gregorian calendar), with "Thh:mm" or
// "Thh:mm:ss" after it for a time of day, "today" (0h of now's day) or "now". True, with
// the moment in start, when the value names one of a sky date (real_sky.h); a malformed
// value or a day outside the range gives false and leaves start alone.
bool ParseDateWord(std::string_view value, SkyMoment now, SkyMoment& start);

// The machine's present moment in universal time, to the second.
SkyMoment NowInUniversalTime();

// The line on standard error for a value of date= that ParseDateWord refused, in the
// program's language: the word and the range of days.
std::string BadDateLine(std::string_view value);
