#pragma once
// The simulated calendar: date and time of day, advanced by every step.
#include <cstdint>

#include "base/real.h"
#include "sim/julian_day.h"

struct SimDate {
  int32_t year = 0;
  int32_t month = 0;   // 1..12
  int32_t day = 0;     // 1..length of the month
  int32_t hour = 0;    // 0..23
  int32_t minute = 0;  // 0..59
  int32_t second = 0;  // 0..59
  // The Gregorian century rule (the real sky's calendar): a year divisible by 100 but not
  // by 400 has no 29 February. Without it every fourth year is a leap year.
  bool centuryRule = false;
  // The part of a second past `second` that the steps have added, 0 <= fraction < 1: the
  // calendar keeps the simulated time exactly, and shows its whole seconds.
  Real fraction = 0;

  bool operator==(const SimDate&) const = default;
};

extern SimDate date;  // the simulated date and time of day

inline constexpr Real kSecondsPerDay = 86400;

// The longest step the calendar keeps to the second, either way: 2^53 s, some 285 million
// years.
inline constexpr Real kLongestCalendarStep = 9007199254740992.0;

// Adds dt seconds exactly: the whole seconds to the date, the rest to its fraction. February
// has 29 days in every year divisible by 4, centuries included unless centuryRule says
// otherwise. A step of any size or sign leaves a valid date: the date stops at the ends of
// its 32-bit years, and a step that is not a number adds nothing.
void AdvanceCalendar(Real dt);

// Whether the calendar keeps a step of dt exactly: a number, at most kLongestCalendarStep.
bool CalendarKeepsStep(Real dt);

// Which of two dates comes first: negative when a is earlier than b, 0 when they are the
// same moment, positive when a is later.
int CompareDates(const SimDate& a, const SimDate& b);

// The calendar's first date: the real sky's day at second seconds after its 0h, with the
// century rule; without a sky day (year 0) the built-in start's 19 December 1974.
SimDate CalendarStart(CivilDate skyDay, int32_t second = 0);

// The steps of dt that the calendar takes from `from` until it stands at `to` or past it,
// in the steps' direction, counting the one at `from` (1 when they are the same moment);
// 0 when no count of steps gets there: the wrong direction, or a step of 0. A day past its
// month's end is reached on the first of the next month.
int64_t StepsToReach(const SimDate& from, Real dt, const SimDate& to);
