#include "sky/retrograde.h"

#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>

#include "sim/body_table.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sky/sky_bodies.h"
#include "sky/sky_fixture.h"
#include "texts/catalogue.h"

namespace {

// libnova's rate of Mars's geocentric longitude (degrees a day) at a Julian day.
double MarsRate(double jd) {
  auto longitude = [](double t) {
    ln_helio_posn mars{}, earth{};
    ln_get_mars_helio_coords(t, &mars);
    ln_get_earth_helio_coords(t, &earth);
    const double d = 3.14159265358979 / 180;
    const double x = mars.R * std::cos(mars.B * d) * std::cos(mars.L * d) -
                     earth.R * std::cos(earth.B * d) * std::cos(earth.L * d);
    const double y = mars.R * std::cos(mars.B * d) * std::sin(mars.L * d) -
                     earth.R * std::cos(earth.B * d) * std::sin(earth.L * d);
    return std::atan2(y, x) / d;
  };
  return std::remainder(longitude(jd + 0.01) - longitude(jd - 0.01), 360.0) / 0.02;
}

// libnova's station of Mars between two Julian days that bracket it.
double MarsStation(double from, double to) {
  for (int i = 0; i < 50; ++i) {
    const double middle = (from + to) / 2;
    ((MarsRate(middle) < 0) == (MarsRate(from) < 0) ? from : to) = middle;
  }
  return from;
}

// Mars's loop of 2027: retrograde from its station in January, direct again from April.
TEST(Retrograde, FindsMarssStationsOf2027WithinADay) {
  const double stationary = MarsStation(2461400.5, 2461430.5);  // about 10 January
  const double direct = MarsStation(2461480.5, 2461510.5);      // about 1 April
  StartSky({2027, 3, 1});
  const LongitudeMotion backwards = MotionInLongitude(IndexOf(TextName::kBodyMars));
  EXPECT_TRUE(backwards.known);
  EXPECT_TRUE(backwards.retrograde);
  EXPECT_LT(backwards.rate, 0);
  ASSERT_TRUE(backwards.stationFound);
  EXPECT_NEAR(double(backwards.stationJulianDay), stationary, 1);

  StartSky({2027, 6, 1});
  const LongitudeMotion forwards = MotionInLongitude(IndexOf(TextName::kBodyMars));
  EXPECT_FALSE(forwards.retrograde);
  ASSERT_TRUE(forwards.stationFound);
  EXPECT_NEAR(double(forwards.stationJulianDay), direct, 1);
  std::printf("Mars's stations of 2027 missed by %.3f and %.3f days\n",
              double(backwards.stationJulianDay) - stationary,
              double(forwards.stationJulianDay) - direct);
  // The live bodies stay where they were.
  EXPECT_EQ(MotionInLongitude(IndexOf(TextName::kBodyMars)).stationJulianDay,
            forwards.stationJulianDay);
}

// The Sun and the Moon never turn back; the Earth is not seen from itself.
TEST(Retrograde, FindsNoStationOfTheSunOrTheMoon) {
  StartSky({2027, 1, 5});
  for (const TextName name : {TextName::kBodySun, TextName::kBodyMoon}) {
    const LongitudeMotion motion = MotionInLongitude(IndexOf(name));
    EXPECT_TRUE(motion.known);
    EXPECT_FALSE(motion.retrograde);
    EXPECT_FALSE(motion.stationFound);
  }
  EXPECT_FALSE(MotionInLongitude(FindSkyBodies().earth).known);
}

}  // namespace
