#include "sky/sky_moment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SkyMoment, CountsJulianDaysBothWays) {
  const SimDate moment{2027, 8, 2, 10, 7, 49, true};
  EXPECT_NEAR(double(JulianDayOf(moment)), 2461619.5 + (10 * 3600 + 7 * 60 + 49) / 86400.0, 1e-9);
  EXPECT_EQ(DateOfJulianDay(JulianDayOf(moment), true), moment);
  // Half a second before midnight rounds into the next day.
  EXPECT_EQ(DateOfJulianDay(2461620.5L - 0.4L / 86400, true), (SimDate{2027, 8, 3, 0, 0, 0, true}));
}

// TT - UT1 without a jump where the measured values hand over to the prediction, and the
// two days counted back and forth. (libnova's own table of it is no check: its values run
// about two seconds above the measured ones from 1900 to 2020.)
TEST(SkyMoment, TakesDeltaTFromThePublishedTable) {
  EXPECT_NEAR(DeltaTSeconds(2445152.5L), 52.2, 0.3);  // 1982-07-02, measured 52.2 s
  const Ext y2025 = 2451544.5L + 25 * 365.2425L;
  EXPECT_NEAR(DeltaTSeconds(y2025 - 1), DeltaTSeconds(y2025 + 1), 0.01);
  EXPECT_GT(DeltaTSeconds(y2025 + 74 * 365.25L), 69);  // 2099: the prediction's
  EXPECT_NEAR(double(TerrestrialOfUniversal(UniversalOfTerrestrial(2461411.5L))), 2461411.5, 1e-9);
}

}  // namespace
