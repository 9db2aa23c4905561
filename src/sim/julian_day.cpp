#include "sim/julian_day.h"

// The integer conversions after Fliegel and Van Flandern (Communications of the ACM 11
// (1968) 657) in the form of Claus Tøndering's calendar FAQ, which count the year from March
// so that February's length comes last; integer division truncates, and every dividend is
// positive from the year -4800 on.

// A day past its month's end (30 February) numbers a day of the next month, which the
// inverse gives back as that day.
bool IsGregorianDate(CivilDate date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return false;
  return GregorianDateOf(JulianDayNumber(date)) == date;
}

int32_t JulianDayNumber(CivilDate date) {
  const int32_t a = (14 - date.month) / 12;  // 1 for January and February, else 0
  const int32_t y = date.year + 4800 - a;
  const int32_t m = date.month + 12 * a - 3;  // March is 0
  return date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

CivilDate GregorianDateOf(int32_t julianDayNumber) {
  const int32_t a = julianDayNumber + 32044;
  const int32_t b = (4 * a + 3) / 146097;
  const int32_t c = a - 146097 * b / 4;
  const int32_t d = (4 * c + 3) / 1461;
  const int32_t e = c - 1461 * d / 4;
  const int32_t m = (5 * e + 2) / 153;
  return {.year = 100 * b + d - 4800 + m / 10,
          .month = m + 3 - 12 * (m / 10),
          .day = e - (153 * m + 2) / 5 + 1};
}
