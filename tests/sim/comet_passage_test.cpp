// Halley's comet in the program: where the word puts it, and its passage in 1986.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/comet.h"
#include "sim/gravity.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

namespace {

constexpr double kPiD = std::numbers::pi;

void BuildWithComet(int16_t planets, Real step = 86400) {
  StartFromDefaults();
  sim.timeStep = step;
  sim.planetCount = planets;
  sim.comet = true;
  BuildSolarSystem();
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int k = 1; k <= table.bodyCount; ++k) names.emplace_back(table.bodies[k].name.View());
  return names;
}

TEST(Comet, JoinsTheTableLastAndTakesHebesPlaceInAFullOne) {
  BuildWithComet(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Sonne", "Merkur", "Halley"}));
  BuildWithComet(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Sonne", "Merkur", "Venus", "Erde", "Mars",
                                               "Jupiter", "Mond", "Halley"}));
  BuildWithComet(14);
  ASSERT_EQ(table.bodyCount, 16);
  EXPECT_EQ(Names()[13], "Vesta");
  EXPECT_EQ(Names()[14], "Mond");
  EXPECT_EQ(Names()[15], "Halley");

  const Body& comet = table.bodies[16];
  EXPECT_NEAR(comet.mass / 2.2e14, 1, 1e-12);
  EXPECT_EQ(comet.colour, 15);
  EXPECT_EQ(comet.drawRadius, 1);
  const OrbitState start =
      HalleyAtStart(Real(sim.gravConst * (table.bodies[1].mass + comet.mass)), units.astroUnit);
  EXPECT_NEAR(comet.position.x - table.bodies[1].position.x, start.position.x, 1);
  EXPECT_NEAR(comet.position.y - table.bodies[1].position.y, start.position.y, 1);
  EXPECT_NEAR(comet.position.z - table.bodies[1].position.z, start.position.z, 1);
  EXPECT_NEAR(comet.velocity.y - table.bodies[1].velocity.y, start.velocity.y, 1e-9);
}

// The closest approach to the Sun and its date, stepping the whole system.
struct Passage {
  SimDate date{};
  double au = 1e300;
};

Passage Fly() {
  const int16_t c = table.bodyCount;
  Passage p;
  const long steps = static_cast<long>(12 * 365.25 * 86400 / sim.timeStep);
  for (long k = 0; k < steps; ++k) {
    IntegrationStep();
    const double d = Distance(table.bodies[c].position, table.bodies[1].position) / units.astroUnit;
    if (d < p.au) {
      p.au = d;
      p.date = date;
    }
  }
  return p;
}

int DayOf1986(const SimDate& d) {
  if (d.year != 1986) return d.year < 1986 ? -1000 : 1000;
  return d.month == 1 ? d.day : (d.month == 2 ? 31 + d.day : 1000);
}

TEST(Comet, PassesPerihelionInFebruary1986) {
  // Nearly alone with the Sun (Merkur barely pulls) it keeps to the ellipse of the
  // program's gravity: the mean anomaly of the start date runs to 360 degrees with
  // n = sqrt(mu / a^3). The program's Sun pulls 0.24 % less than the real one, so this
  // passage comes a few days after the real elements' 8.47 February.
  BuildWithComet(1, 7200);
  const double mu = sim.gravConst * (table.bodies[1].mass + 2.2e14);
  const double a = kHalleyElements.semiMajorAxis * units.astroUnit;
  const double n = kGaussianConstant / std::pow(kHalleyElements.semiMajorAxis, 1.5);
  const double startAnomaly =
      kHalleyElements.meanAnomaly * kPiD / 180 + n * kDaysFromHalleyEpochToStart;
  const double daysToPerihelion = (2 * kPiD - startAnomaly) / std::sqrt(mu / (a * a * a)) / 86400;
  // 1.1.1986 (day 1) is 13 + 11 * 365 + 3 days after the start (three leap days).
  const double dayOf1986 = 1 + daysToPerihelion - (13 + 11 * 365 + 3);
  const Passage alone = Fly();
  EXPECT_EQ(DayOf1986(alone.date), static_cast<int>(std::floor(dayOf1986)));
  EXPECT_NEAR(alone.au, kHalleyElements.semiMajorAxis * (1 - kHalleyElements.eccentricity), 0.002);

  // With the planets, in two-hour and in one-day steps: the real passage was on
  // 9.2.1986 at 0.587 AU.
  for (const Real step : {7200.0, 86400.0}) {
    BuildWithComet(9, step);
    const Passage p = Fly();
    SCOPED_TRACE(step);
    EXPECT_GE(DayOf1986(p.date), 31 + 2);
    EXPECT_LE(DayOf1986(p.date), 31 + 10);
    EXPECT_NEAR(p.au, 0.58, 0.015);
  }
}

}  // namespace
