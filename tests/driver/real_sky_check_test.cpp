// The real sky as the program's own start-up sets it up, against the check source (libnova:
// VSOP87, the Pluto series, ELP 2000-82B), which the table was not made from.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver_fixture.h"
#include "sim/body_table.h"
#include "sim/julian_day.h"
#include "sim/sky_table.h"
#include "support/libnova_sky.h"
#include "texts/catalogue.h"

namespace {

const Body& BodyNamed(TextName name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == Cp437(Say(name))) return table.bodies[k];
  }
  ADD_FAILURE() << "no body " << Say(name);
  return table.bodies[1];
}

// The ecliptic's (X, Y, Z) of a difference of the program's positions, which are (Y, X, Z).
Vec3 EclipticOf(const Body& to, const Body& from) {
  return {to.position.y - from.position.y, to.position.x - from.position.x,
          to.position.z - from.position.z};
}

// The largest disagreement of the planets (seen from the Sun) and of the Moon (seen from
// the Earth) on the day, in degrees, started as a user starts it.
struct Disagreement {
  double planets = 0;
  double moon = 0;
};

Disagreement StartAndCompare(const std::string& day) {
  StartProgram({"planet=14", "date=" + day, "fps=0"});
  const double jd = JulianDayNumber(driver.startOptions.skyDate) - 0.5;
  const Body& sun = BodyNamed(TextName::kBodySun);
  const Body& earth = BodyNamed(TextName::kBodyEarth);
  Disagreement worst;
  // Every row the check source has, each body found by its name in the program.
  for (int row = 0; row < kSkyBodyCount; ++row) {
    if (!CheckSourceHas(row)) continue;
    const Body& body = BodyNamed(kSkyRowName[row]);
    if (row == kSkyRowMoon) {
      worst.moon = std::max(worst.moon, AngleBetweenDegrees(EclipticOf(body, earth),
                                                            CheckGeocentricMoonDirection(jd)));
    } else {
      const double angle =
          AngleBetweenDegrees(EclipticOf(body, sun), CheckHeliocentricDirection(row, jd));
      EXPECT_LT(angle, 0.01) << Say(kSkyRowName[row]) << " on " << day;
      worst.planets = std::max(worst.planets, angle);
    }
  }
  return worst;
}

// Two days of the ephemeris's span chosen here (today's sky, and a day midway between two
// epochs of the table, as far as a start integrates), and the span's first and last year.
TEST(RealSkyCheck, TheStartAgreesWithTheCheckSourceWithinTheEphemerisSpan) {
  for (const std::string day : {"1960-01-01", "2022-07-02", "2027-01-03", "2059-12-31"}) {
    const Disagreement worst = StartAndCompare(day);
    EXPECT_LT(worst.planets, 0.001) << day;
    EXPECT_LT(worst.moon, 0.01) << day;
    RecordProperty("planets " + day, std::to_string(worst.planets));
    RecordProperty("moon " + day, std::to_string(worst.moon));
  }
}

// Outside the span the table is integrated from its ends; the README gives these figures.
TEST(RealSkyCheck, TheRangesEndsStayClose) {
  for (const std::string day : {"1900-01-01", "2099-12-31"}) {
    const Disagreement worst = StartAndCompare(day);
    EXPECT_LT(worst.planets, 0.01) << day;
    EXPECT_LT(worst.moon, 0.1) << day;
    RecordProperty("planets " + day, std::to_string(worst.planets));
    RecordProperty("moon " + day, std::to_string(worst.moon));
  }
}

}  // namespace
