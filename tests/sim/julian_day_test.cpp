#include "sim/julian_day.h"

#include <gtest/gtest.h>

#include "sim/calendar.h"
#include "sim/sim_defaults.h"

namespace {

TEST(JulianDay, NumbersKnownDays) {
  const struct {
    CivilDate day;
    int32_t number;
  } cases[] = {
      {{2000, 1, 1}, 2451545},    // J2000's day
      {{1858, 11, 17}, 2400001},  // the day the modified Julian date counts from
      {{1900, 1, 1}, 2415021},   {{1974, 12, 19}, 2442401},
      {{2099, 12, 31}, 2488069}, {{-4713, 11, 24}, 0},  // day 0, in the proleptic calendar
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JulianDayNumber(c.day), c.number) << c.day.year;
    EXPECT_TRUE(GregorianDateOf(c.number) == c.day) << c.number;
  }
}

TEST(JulianDay, TellsGregorianDaysFromOthers) {
  for (const CivilDate day :
       {CivilDate{2000, 2, 29}, {2024, 2, 29}, {2027, 12, 31}, {1900, 2, 28}}) {
    EXPECT_TRUE(IsGregorianDate(day)) << day.year << "-" << day.month << "-" << day.day;
  }
  for (const CivilDate day : {CivilDate{1900, 2, 29},
                              {2027, 2, 29},
                              {2027, 4, 31},
                              {2027, 0, 1},
                              {2027, 13, 1},
                              {2027, 1, 0},
                              {2027, 1, 32}}) {
    EXPECT_FALSE(IsGregorianDate(day)) << day.year << "-" << day.month << "-" << day.day;
  }
}

// The simulated calendar with the century rule, stepped a day at a time over two
// centuries each way, names every day as the day numbers do.
TEST(JulianDay, AgreesWithTheCalendarOfTheCenturyRuleDayByDay) {
  StartFromDefaults();
  const int32_t first = JulianDayNumber({1899, 12, 1});
  const int32_t last = JulianDayNumber({2100, 3, 31});
  for (const int32_t step : {1, -1}) {
    const int32_t start = step > 0 ? first : last;
    const CivilDate day = GregorianDateOf(start);
    date = SimDate{day.year, day.month, day.day, 0, 0, 0, true};
    for (int32_t n = start + step; n >= first && n <= last; n += step) {
      AdvanceCalendar(step * 86400.0);
      const CivilDate expected = GregorianDateOf(n);
      ASSERT_TRUE((date == SimDate{expected.year, expected.month, expected.day, 0, 0, 0, true}))
          << date.year << "-" << date.month << "-" << date.day << " against day " << n;
    }
  }
}

}  // namespace
