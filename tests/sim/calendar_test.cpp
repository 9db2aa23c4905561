#include "sim/calendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "sim/sim_defaults.h"

// Kept outside the unnamed namespace so that argument-dependent lookup can find it when GoogleTest
// prints a SimDate in a failed comparison.
inline std::ostream& operator<<(std::ostream& out, const SimDate& d) {
  return out << d.day << "." << d.month << "." << d.year << " " << d.hour << ":" << d.minute << ":"
             << d.second;
}

namespace {

constexpr Real kInf = std::numeric_limits<Real>::infinity();
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();

int32_t DaysIn(int32_t month, int32_t year) {
  // A remainder of 0 marks a leap year for negative years too, which the tests at the lower end of
  // the range rely on.
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

// A step of dt seconds from one date, and the date it reaches.
struct DateStep {
  SimDate from;
  Real dt;
  SimDate to;
};

class AdvanceCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFromDefaults(); }
};

bool IsValid(const SimDate& d) {
  // The month is tested before DaysIn is called, since DaysIn would give 31 for a month that does
  // not exist.
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysIn(d.month, d.year) &&
         d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 &&
         d.second <= 59;
}

TEST_F(AdvanceCalendarTest, CarriesAndBorrowsAcrossTheCalendar) {
  const DateStep cases[] = {
      {{1974, 12, 31, 23, 0, 0}, 7200, {1975, 1, 1, 1, 0, 0}},
      {{1976, 2, 28, 12, 0, 0}, 86400, {1976, 2, 29, 12, 0, 0}},
      {{1975, 2, 28, 12, 0, 0}, 86400, {1975, 3, 1, 12, 0, 0}},
      {{1976, 3, 1, 0, 0, 0}, -86400, {1976, 2, 29, 0, 0, 0}},
      {{1975, 1, 1, 0, 0, 0}, -3600, {1974, 12, 31, 23, 0, 0}},
      {{1974, 12, 19, 0, 0, 0}, 100 * 86400, {1975, 3, 29, 0, 0, 0}},
      // The parts of a second are kept, not rounded away.
      {{1974, 12, 19, 0, 0, 0}, 0.5, {1974, 12, 19, 0, 0, 0, false, 0.5}},
      {{1974, 12, 19, 0, 0, 0}, 1.5, {1974, 12, 19, 0, 0, 1, false, 0.5}},
      {{1974, 12, 19, 0, 0, 0, false, 0.75}, 2.5, {1974, 12, 19, 0, 0, 3, false, 0.25}},
      {{1974, 12, 19, 0, 0, 0}, 0, {1974, 12, 19, 0, 0, 0}},
      {{1974, 12, 19, 0, 0, 0}, -0.5, {1974, 12, 18, 23, 59, 59, false, 0.5}},
      {{1974, 12, 19, 0, 0, 0}, -1.5, {1974, 12, 18, 23, 59, 58, false, 0.5}},
      {{1974, 12, 19, 0, 0, 30}, -90061, {1974, 12, 17, 22, 59, 29}},
      // No century rule: 1900 and 2100 have a 29 February.
      {{1900, 2, 28, 0, 0, 0}, 86400, {1900, 2, 29, 0, 0, 0}},
      {{2100, 3, 1, 0, 0, 0}, -1, {2100, 2, 29, 23, 59, 59}},
      {{1974, 12, 19, 0, 0, 0}, 365 * 86400, {1975, 12, 19, 0, 0, 0}},
      {{1976, 1, 1, 0, 0, 0}, -366 * 86400, {1974, 12, 31, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    date = c.from;
    AdvanceCalendar(c.dt);
    EXPECT_EQ(date, c.to) << c.from << " + " << c.dt;
  }
}

// A step of any length is added exactly (2^31 s and 10^12 s alike); past the calendar's
// years the date stops at their ends.
TEST_F(AdvanceCalendarTest, LongStepsAreKeptAndTheEndsHold) {
  const DateStep cases[] = {
      {{1974, 12, 19, 0, 0, 0}, 2147483647.0, {2043, 1, 6, 3, 14, 7}},
      {{1974, 12, 19, 0, 0, 0}, 1e12, {33663, 1, 20, 1, 46, 40}},
      {{1974, 12, 19, 0, 0, 0}, 1e300, {2147483647, 12, 31, 23, 59, 59}},
      {{1974, 12, 19, 0, 0, 0}, kInf, {2147483647, 12, 31, 23, 59, 59}},
      {{1974, 12, 19, 0, 0, 0}, -2147483648.0, {1906, 11, 30, 20, 45, 52}},
      {{1974, 12, 19, 0, 0, 0}, -1e12, {-29714, 11, 16, 22, 13, 20}},
      {{1974, 12, 19, 0, 0, 0}, -kInf, {-2147483647 - 1, 1, 1, 0, 0, 0}},
      {{1974, 12, 19, 0, 0, 0}, kNaN, {1974, 12, 19, 0, 0, 0}},  // adds nothing
  };
  for (const auto& c : cases) {
    date = c.from;
    AdvanceCalendar(c.dt);
    EXPECT_EQ(date, c.to) << c.dt;
  }
  EXPECT_TRUE(CalendarKeepsStep(kLongestCalendarStep));
  EXPECT_FALSE(CalendarKeepsStep(-1e16));
  EXPECT_FALSE(CalendarKeepsStep(kNaN));
}

// Steps shorter than a second and longer than 2^31 s: the date keeps the time the steps
// add, to the second, however many there are.
TEST_F(AdvanceCalendarTest, ManyStepsAddUpWithoutDrift) {
  const struct {
    Real dt;
    int64_t steps;
    SimDate to;
  } cases[] = {
      {0.72, 30'001, {1974, 12, 19, 6, 0, 0}},  // 21 600.72 s, speed=0.0001
      {2.88e9, 10, {2887, 8, 1, 8, 0, 0}},      // 333 333 1/3 days, speed=400000
      {-7200.0 / 3, 54, {1974, 12, 17, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    date = {1974, 12, 19, 0, 0, 0};
    for (int64_t n = 0; n < c.steps; ++n) AdvanceCalendar(c.dt);
    EXPECT_EQ(date.year, c.to.year) << c.dt;
    EXPECT_EQ(date.month, c.to.month) << c.dt;
    EXPECT_EQ(date.day, c.to.day) << c.dt;
    EXPECT_EQ(date.hour, c.to.hour) << c.dt;
    EXPECT_EQ(date.minute, c.to.minute) << c.dt;
  }
}

// The seconds field never overflows, even at its limit, and the year stops at the ends of
// its range while the rest of the date stays valid.
TEST_F(AdvanceCalendarTest, StaysValidAtTheEndsOfEveryField) {
  // A saturated step covers about 68 years, so the years 2147483600 and -2147483600, 47 and 48
  // years from their limits, already hit them on the first advance; the repeats push on from the
  // stopped year.
  const struct {
    SimDate from;
    Real dt;
  } cases[] = {
      {{1974, 12, 31, 23, 59, 59}, kInf},        {{1974, 1, 1, 0, 0, 0}, -kInf},
      {{2147483647, 12, 31, 23, 59, 59}, kInf},  {{2147483600, 6, 1, 0, 0, 0}, 1e20},
      {{-2147483647 - 1, 1, 1, 0, 0, 0}, -kInf}, {{-2147483600, 6, 1, 0, 0, 0}, -1e20},
  };
  for (const auto& c : cases) {
    date = c.from;
    for (int n = 0; n < 3; ++n) {
      AdvanceCalendar(c.dt);
      EXPECT_TRUE(IsValid(date)) << c.from << " + " << c.dt << " -> " << date;
    }
  }
  // Reads the date left by the last case, so that case must stay one that runs into the lower
  // limit.
  EXPECT_EQ(date.year, std::numeric_limits<int32_t>::min());
}

TEST_F(AdvanceCalendarTest, StepsOfEverySizeAndSignKeepTheDateValid) {
  date = {1974, 12, 19, 0, 0, 0};
  Real dt = 1;
  for (int n = 0; n < 2000; ++n) {
    // The factor flips the sign and grows the step by about a third each time, while n % 7 varies
    // it. The reset comes only above 1e10, past 2^31, so saturated steps are covered as well.
    dt = -dt * 1.37 + (n % 7);
    if (std::abs(dt) > 1e10) dt = 3.5;
    AdvanceCalendar(dt);
    // ASSERT stops at the first bad date, because each later one is built on it.
    ASSERT_TRUE(IsValid(date)) << n << " " << dt << " -> " << date;
  }
}

}  // namespace

// The count of steps worked out from the two dates is the count the calendar takes, step
// by step, to stand at the date or past it.
TEST_F(AdvanceCalendarTest, StepsToReachIsTheCountTheCalendarTakes) {
  const DateStep cases[] = {
      {{1974, 12, 19, 0, 0, 0}, 86400, {1975, 3, 1, 0, 0, 0}},
      {{1974, 12, 19, 0, 0, 0}, 86400, {1974, 12, 19, 0, 0, 0}},  // the start itself: 1
      {{1974, 12, 19, 0, 0, 0}, 36000, {1975, 1, 1, 13, 0, 0}},   // past it, not on it
      {{1974, 12, 19, 0, 0, 0}, 7.2, {1974, 12, 19, 3, 0, 1}},    // 7.2 s, kept exactly
      {{1974, 12, 19, 0, 0, 0}, -86400, {1974, 2, 28, 12, 0, 0}},
      {{1974, 12, 19, 0, 0, 0}, 86400, {1975, 2, 31, 0, 0, 0}},      // no such day: 1 March
      {{1899, 12, 1, 0, 0, 0}, 86400, {1900, 3, 1, 0, 0, 0}},        // 29 February 1900 counts
      {{1899, 12, 1, 0, 0, 0, true}, 86400, {1900, 3, 1, 0, 0, 0}},  // the century rule: none
      {{2099, 12, 31, 0, 0, 0, true}, 3e9, {2500, 1, 1, 0, 0, 0}},   // 68 years a step
      {{1974, 12, 19, 0, 0, 0}, -2e9, {-44, 3, 15, 12, 0, 30}},
  };
  for (const auto& c : cases) {
    const int direction = CompareDates(c.to, c.from) < 0 ? -1 : 1;
    date = c.from;
    int64_t steps = 1;
    while (direction * CompareDates(date, c.to) < 0) {
      AdvanceCalendar(c.dt);
      ++steps;
    }
    EXPECT_EQ(StepsToReach(c.from, c.dt, c.to), steps)
        << c.from << " by " << c.dt << " to " << c.to;
  }
}

TEST(StepsToReach, NoCountGetsThereTheWrongWayOrWithoutMoving) {
  const SimDate start{1974, 12, 19, 0, 0, 0};
  EXPECT_EQ(StepsToReach(start, -86400, {2000, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(StepsToReach(start, 86400, {1974, 12, 18, 23, 59, 59}), 0);
  EXPECT_EQ(StepsToReach(start, 0, {1980, 1, 1, 0, 0, 0}), 0);
  EXPECT_EQ(StepsToReach(start, 0.4, {1974, 12, 19, 0, 0, 1}), 4);  // 0.4 s a step count
  EXPECT_EQ(StepsToReach(start, 0, start), 1);
}
