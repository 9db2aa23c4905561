#include "sim/calendar.h"

#include <limits>
#include <tuple>

namespace {

int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Without the century rule 1900 and 2100 are leap years too.
int32_t MonthLength(int32_t month, int32_t year, bool centuryRule) {
  constexpr int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool skipped = centuryRule && year % 100 == 0 && year % 400 != 0;
  if (month == 2 && year % 4 == 0 && !skipped) return 29;
  if (month < 1 || month > 12) return 31;  // only a date that was never set up
  return kLengths[month - 1];
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A day past its month's end (31 February, which at= may name) is the next month's first
// moment: the calendar shows that one first.
bool PastItsMonth(const SimDate& d) { return d.day > MonthLength(d.month, d.year, d.centuryRule); }

// Days from 1 January of the year 0 to 0h of the date.
int64_t DayCount(const SimDate& d) {
  int64_t year = d.year;
  int32_t month = d.month < 1 ? 1 : d.month > 12 ? 12 : d.month;
  int64_t day = d.day;
  if (PastItsMonth(d)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  // Leap years in [0, year): every fourth, less the centuries the rule skips.
  int64_t leapYears = FloorDiv(year + 3, 4);
  if (d.centuryRule) leapYears += FloorDiv(year + 399, 400) - FloorDiv(year + 99, 100);
  int64_t daysBeforeMonth = 0;
  for (int32_t m = 1; m < month; ++m) {
    daysBeforeMonth += MonthLength(m, static_cast<int32_t>(year), d.centuryRule);
  }
  return 365 * year + leapYears + daysBeforeMonth + day - 1;
}

// Seconds from 0h of 1 January of the year 0.
int64_t SecondCount(const SimDate& d) {
  const int64_t clock = PastItsMonth(d) ? 0 : (int64_t{d.hour} * 60 + d.minute) * 60 + d.second;
  return DayCount(d) * static_cast<int64_t>(kSecondsPerDay) + clock;
}

}  // namespace

// Division truncates toward zero and the remainder takes the dividend's sign, so a
// negative step leaves negative remainders that one borrow per field brings back.
void AdvanceCalendar(Real dt) {
  SimDate& d = date;
  d.second = SaturatingAdd(d.second, CalendarStepSeconds(dt));
  d.minute += d.second / 60;
  d.second %= 60;
  d.hour += d.minute / 60;
  d.minute %= 60;
  d.day += d.hour / 24;
  d.hour %= 24;
  if (d.second < 0) {
    d.second += 60;
    d.minute -= 1;
  }
  if (d.minute < 0) {
    d.minute += 60;
    d.hour -= 1;
  }
  if (d.hour < 0) {
    d.hour += 24;
    d.day -= 1;
  }
  // The month lengths are read for the year at that moment: stepping back from March
  // reads February of the same year, back from January December of the year before.
  while (d.day < 1) {
    d.month -= 1;
    if (d.month < 1) {
      d.month = 12;
      d.year = SaturatingAdd(d.year, -1);
    }
    d.day += MonthLength(d.month, d.year, d.centuryRule);
  }
  while (d.day > MonthLength(d.month, d.year, d.centuryRule)) {
    d.day -= MonthLength(d.month, d.year, d.centuryRule);
    d.month += 1;
    if (d.month > 12) {
      d.month = 1;
      d.year = SaturatingAdd(d.year, 1);
    }
  }
}

int CompareDates(const SimDate& a, const SimDate& b) {
  const auto fields = [](const SimDate& d) {
    return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second);
  };
  if (fields(a) < fields(b)) return -1;
  return fields(b) < fields(a) ? 1 : 0;
}

SimDate CalendarStart(CivilDate skyDay) {
  if (skyDay.year == 0) return SimDate{1974, 12, 19, 0, 0, 0};
  return SimDate{skyDay.year, skyDay.month, skyDay.day, 0, 0, 0, true};
}

int32_t CalendarStepSeconds(Real dt) { return RoundToInt32Saturated(dt); }

int64_t StepsToReach(const SimDate& from, Real dt, const SimDate& to) {
  SimDate target = to;
  target.centuryRule = from.centuryRule;  // the calendar the steps count in
  const int64_t seconds = SecondCount(target) - SecondCount(from);
  const int64_t step = CalendarStepSeconds(dt);
  if (seconds == 0) return 1;
  if (step == 0 || (seconds < 0) != (step < 0)) return 0;
  const int64_t whole = seconds < 0 ? -seconds : seconds;
  const int64_t stride = step < 0 ? -step : step;
  return (whole + stride - 1) / stride + 1;
}
