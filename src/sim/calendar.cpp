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

}  // namespace

// Division truncates toward zero and the remainder takes the dividend's sign, so a
// negative step leaves negative remainders that one borrow per field brings back.
void AdvanceCalendar(Real dt) {
  SimDate& d = date;
  d.second = SaturatingAdd(d.second, RoundToInt32Saturated(dt));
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
