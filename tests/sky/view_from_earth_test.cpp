#include "sky/view_from_earth.h"

#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/body_table.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/sky_table.h"
#include "sim/solar_system.h"
#include "sky/constellations.h"
#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"
#include "sky/sky_fixture.h"
#include "sky/sky_moment.h"
#include "support/libnova_sky.h"
#include "texts/catalogue.h"

namespace {

constexpr double kAu = 149597870.7;  // km

// Twenty days across the real sky's two centuries.
constexpr CivilDate kDates[] = {
    {1900, 3, 1},   {1911, 7, 14},  {1922, 11, 30}, {1934, 4, 16}, {1945, 8, 3},
    {1956, 12, 21}, {1968, 5, 9},   {1979, 9, 25},  {1991, 2, 11}, {2002, 6, 30},
    {2013, 11, 17}, {2024, 4, 8},   {2027, 1, 5},   {2035, 8, 22}, {2046, 1, 8},
    {2057, 5, 27},  {2068, 10, 13}, {2080, 3, 1},   {2091, 7, 19}, {2099, 12, 31},
};

// The planets the check source has, seen from the Earth: its rows but the Earth's and the
// Moon's.
std::vector<int> PlanetRows() {
  std::vector<int> rows;
  for (int row = 0; row < kSkyBodyCount; ++row) {
    if (CheckSourceHas(row) && row != kSkyRowEarth && row != kSkyRowMoon) rows.push_back(row);
  }
  return rows;
}

Vec3 Scaled(Vec3 v, double s) { return {v.x * s, v.y * s, v.z * s}; }
Vec3 Minus(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// libnova's heliocentric place of a planet row, km, J2000 ecliptic.
Vec3 HelioKm(int row, double jd) {
  return Scaled(CheckHeliocentricDirection(row, jd), CheckHeliocentricDistanceAu(row, jd) * kAu);
}

// libnova's geocentric direction of a planet, the light's travel time taken off.
Vec3 CheckGeocentric(int row, double jd) {
  const Vec3 earth = HelioKm(kSkyRowEarth, jd);
  double tau = 0;
  Vec3 seen{};
  for (int pass = 0; pass < 3; ++pass) {
    seen = Minus(HelioKm(row, jd - tau), earth);
    tau = Length(seen) / 299792.458 / 86400;
  }
  return seen;
}

double Wrapped(double degrees) { return std::remainder(degrees, 360.0); }

struct Misses {
  double longitude = 0, latitude = 0, ra = 0, dec = 0;
};

// The ecliptic angles of a J2000 ecliptic vector, degrees.
ln_lnlat_posn EclipticAngles(Vec3 v) {
  return {std::atan2(v.y, v.x) * 180 / 3.14159265358979,
          std::atan2(v.z, std::hypot(v.x, v.y)) * 180 / 3.14159265358979};
}

void Measure(Misses& worst, const SkyView& view, Vec3 check) {
  ln_lnlat_posn ecl = EclipticAngles(check);
  ln_equ_posn equ{};
  ln_get_equ_from_ecl(&ecl, JD2000, &equ);
  worst.longitude = std::max(worst.longitude, std::fabs(Wrapped(view.longitude - ecl.lng)));
  worst.latitude = std::max(worst.latitude, std::fabs(view.latitude - ecl.lat));
  worst.ra = std::max(worst.ra, std::fabs(Wrapped(view.rightAscension - equ.ra)));
  worst.dec = std::max(worst.dec, std::fabs(view.declination - equ.dec));
}

double Largest(const Misses& m) {
  return std::max(std::max(m.longitude, m.latitude), std::max(m.ra, m.dec));
}

// The planets' and the Moon's angles from the Earth's centre on twenty dates, each started
// with the real sky of that day, against libnova's series; and the constellation each
// planet stands in, against libnova's lookup of the boundaries.
TEST(ViewFromEarth, GivesTheAnglesOfJ2000AndTheConstellationOnTwentyDates) {
  Misses planets, moon;
  int constellationChecks = 0, nearBoundaries = 0;
  for (const CivilDate day : kDates) {
    StartSky(day);
    const double jd = JulianDayNumber(day) - 0.5;
    ASSERT_DOUBLE_EQ(double(JulianDayOf(date)), jd);
    for (const int row : PlanetRows()) {
      const TextName name = kSkyRowName[row];
      const SkyView view = ViewFromEarth(IndexOf(name));
      ASSERT_TRUE(view.seen);
      EXPECT_EQ(view.frame, SkyFrame::kJ2000);
      const Vec3 check = CheckGeocentric(row, jd);
      Misses one;
      Measure(one, view, check);
      EXPECT_LT(Largest(one), 0.01)
          << day.year << "-" << day.month << "-" << day.day << " " << Say(name);
      Measure(planets, view, check);
      // The distance is the geometric one now, the check's that of the light's path.
      EXPECT_NEAR(view.distance / 1000 / Length(check), 1, 3e-4);

      ln_lnlat_posn ecl = EclipticAngles(check);
      ln_equ_posn equ{}, b1875{};
      ln_get_equ_from_ecl(&ecl, JD2000, &equ);
      ln_get_equ_prec2(&equ, JD2000, kJulianDayB1875, &b1875);
      const std::string theirs = ln_get_constellation(&b1875);
      if (theirs != ConstellationAbbreviation(view.constellation)) {
        // Only where the body stands within 0.01° of a boundary.
        const SkyAngles at{view.rightAscension, view.declination};
        bool nearBoundary = false;
        for (int k = 0; k < 8; ++k) {
          const double a = k * 3.14159265358979 / 4;
          const Vec3 step =
              DirectionOf({at.first + 0.01 * std::cos(a), at.second + 0.01 * std::sin(a)});
          nearBoundary |= ConstellationOf(step) != view.constellation;
        }
        nearBoundaries += nearBoundary;
        EXPECT_TRUE(nearBoundary) << day.year << " " << Say(name) << ": "
                                  << ConstellationAbbreviation(view.constellation) << " vs "
                                  << theirs;
      }
      ++constellationChecks;
    }
    const SkyView view = ViewFromEarth(IndexOf(TextName::kBodyMoon));
    Misses one;
    Measure(one, view, CheckGeocentricMoonDirection(jd));
    EXPECT_LT(Largest(one), 0.02) << day.year << " Moon";
    Measure(moon, view, CheckGeocentricMoonDirection(jd));
  }
  EXPECT_EQ(constellationChecks, 160);
  std::printf("constellations of the planets: %d of 160 as libnova's, %d by a boundary\n",
              160 - nearBoundaries, nearBoundaries);
  std::printf(
      "largest misses, degrees: planets longitude %.5f latitude %.5f RA %.5f Dec %.5f;"
      " Moon %.5f %.5f %.5f %.5f\n",
      planets.longitude, planets.latitude, planets.ra, planets.dec, moon.longitude, moon.latitude,
      moon.ra, moon.dec);
}

// The Sun's side, the distance and the phase where they are plain: Venus at its greatest
// eastern elongation of 4 June 2020's run-up (47° east, half lit, shrinking), the full
// Moon of the total lunar eclipse of 16 May 2022 and the new Moon of 8 April 2024's
// total solar eclipse, and the first quarter a week later.
TEST(ViewFromEarth, TellsTheSunsSideAndThePhase) {
  StartSky({2020, 3, 24});
  const SkyView venus = ViewFromEarth(IndexOf(TextName::kBodyVenus));
  EXPECT_NEAR(venus.elongation, 46.1, 0.2);
  EXPECT_TRUE(venus.eastOfSun);
  EXPECT_NEAR(venus.litFraction, 0.5, 0.03);
  EXPECT_FALSE(venus.waxing);
  EXPECT_EQ(venus.phase, PhaseName::kLastQuarter);

  StartSky({2022, 5, 16});
  const SkyView full = ViewFromEarth(IndexOf(TextName::kBodyMoon));
  EXPECT_GT(full.elongation, 177);
  EXPECT_EQ(full.phase, PhaseName::kFull);
  EXPECT_NEAR(full.distance / 1000, 362000, 3000);

  StartSky({2024, 4, 8});
  const SkyView fresh = ViewFromEarth(IndexOf(TextName::kBodyMoon));
  EXPECT_LT(fresh.elongation, 12);
  EXPECT_EQ(fresh.phase, PhaseName::kNew);
  EXPECT_FALSE(fresh.eastOfSun);  // still west of the Sun at 0h, in the morning sky

  StartSky({2024, 4, 16});  // a week later: growing, in the evening sky
  const SkyView week = ViewFromEarth(IndexOf(TextName::kBodyMoon));
  EXPECT_TRUE(week.eastOfSun);
  EXPECT_TRUE(week.waxing);
  EXPECT_EQ(week.phase, PhaseName::kFirstQuarter);
  texts.language = Language::kGerman;
  EXPECT_EQ(Say(PhaseText(week.phase)), "zunehmender Halbmond");
  texts.language = Language::kEnglish;
  EXPECT_EQ(Say(PhaseText(week.phase)), "first quarter");
  texts.language = Language::kGerman;
}

TEST(ViewFromEarth, SeesNothingFromTheEarthItselfOrWithoutAnEarth) {
  StartSky({2027, 1, 5});
  EXPECT_FALSE(ViewFromEarth(FindSkyBodies().earth).seen);
  EXPECT_FALSE(ViewFromEarth(0).seen);
  EXPECT_FALSE(ViewFromEarth(table.bodyCount + 1).seen);
  RemoveBody(FindSkyBodies().earth);
  EXPECT_FALSE(ViewFromEarth(1).seen);
}

}  // namespace

namespace {

// The built-in start has no real sky: its angles are in its own frame, and say so.
TEST(ViewFromEarth, SaysWhenItIsTheBuiltInStartsOwnFrame) {
  StartFromDefaults();
  sim.planetCount = 4;
  BuildSolarSystem();
  const SkyView mars = ViewFromEarth(IndexOf(TextName::kBodyMars));
  ASSERT_TRUE(mars.seen);
  EXPECT_EQ(mars.frame, SkyFrame::kStartFrame);
}

}  // namespace
