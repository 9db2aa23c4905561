#include "sim/calendar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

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

// The year of a day count: the mean year's estimate, then the few days it may miss.
int64_t YearOfDay(int64_t days, bool centuryRule) {
  int64_t year = centuryRule ? FloorDiv(days * 400, 146097) : FloorDiv(days * 4, 1461);
  const auto startOf = [centuryRule](int64_t y) {
    return DayCount(SimDate{static_cast<int32_t>(y), 1, 1, 0, 0, 0, centuryRule});
  };
  constexpr int64_t kFirst = std::numeric_limits<int32_t>::min();
  constexpr int64_t kLast = std::numeric_limits<int32_t>::max();
  year = std::clamp(year, kFirst, kLast);
  while (year < kLast && startOf(year + 1) <= days) ++year;
  while (year > kFirst && startOf(year) > days) --year;
  return year;
}

// The calendar's range: 0h of 1 January of its first year to the last second of its last.
int64_t FirstSecond(bool centuryRule) {
  return SecondCount(SimDate{std::numeric_limits<int32_t>::min(), 1, 1, 0, 0, 0, centuryRule});
}
int64_t LastSecond(bool centuryRule) {
  return SecondCount(SimDate{std::numeric_limits<int32_t>::max(), 12, 31, 23, 59, 59, centuryRule});
}

// The date of a count of seconds from 0h of 1 January of the year 0, within the range.
SimDate DateOfSecondCount(int64_t seconds, bool centuryRule) {
  constexpr int64_t kDay = static_cast<int64_t>(kSecondsPerDay);
  const int64_t days = FloorDiv(seconds, kDay);
  int64_t clock = seconds - days * kDay;
  SimDate d;
  d.centuryRule = centuryRule;
  d.year = static_cast<int32_t>(YearOfDay(days, centuryRule));
  int64_t dayOfYear = days - DayCount(SimDate{d.year, 1, 1, 0, 0, 0, centuryRule});
  d.month = 1;
  while (dayOfYear >= MonthLength(d.month, d.year, centuryRule)) {
    dayOfYear -= MonthLength(d.month, d.year, centuryRule);
    ++d.month;
  }
  d.day = static_cast<int32_t>(dayOfYear + 1);
  d.hour = static_cast<int32_t>(clock / 3600);
  clock %= 3600;
  d.minute = static_cast<int32_t>(clock / 60);
  d.second = static_cast<int32_t>(clock % 60);
  return d;
}

}  // namespace

// The fraction and the step in doubles on every platform alike; the whole seconds as an
// exact count.
void AdvanceCalendar(Real dt) {
  SimDate& d = date;
  if (std::isnan(dt)) return;
  const Real total = d.fraction + dt;
  const Real whole = std::floor(total);
  int64_t count = SecondCount(d) + TruncToInt64Clamped(whole);
  const Real fraction = std::isfinite(whole) ? total - whole : 0;
  const bool rule = d.centuryRule;
  // Worked out once: the same in every process.
  static const int64_t kFirst[2] = {FirstSecond(false), FirstSecond(true)};
  static const int64_t kLast[2] = {LastSecond(false), LastSecond(true)};
  count = std::clamp(count, kFirst[rule], kLast[rule]);
  d = DateOfSecondCount(count, rule);
  d.fraction = fraction;
}

bool CalendarKeepsStep(Real dt) { return std::abs(dt) <= kLongestCalendarStep; }

int CompareDates(const SimDate& a, const SimDate& b) {
  const auto fields = [](const SimDate& d) {
    return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second, d.fraction);
  };
  if (fields(a) < fields(b)) return -1;
  return fields(b) < fields(a) ? 1 : 0;
}

SimDate CalendarStart(CivilDate skyDay, int32_t second) {
  if (skyDay.year == 0) return SimDate{1974, 12, 19, 0, 0, 0};
  return SimDate{skyDay.year,      skyDay.month, skyDay.day, second / 3600,
                 second / 60 % 60, second % 60,  true};
}

int64_t StepsToReach(const SimDate& from, Real dt, const SimDate& to) {
  SimDate target = to;
  target.centuryRule = from.centuryRule;  // the calendar the steps count in
  const Ext seconds = Ext(SecondCount(target) - SecondCount(from)) - from.fraction;
  if (seconds <= 0 && seconds >= 0) return 1;
  if (!(dt != 0) || (seconds < 0) != (dt < 0)) return 0;
  const Ext steps = std::ceil(seconds / dt);
  return TruncToInt64Clamped(Real(steps)) + 1;
}
