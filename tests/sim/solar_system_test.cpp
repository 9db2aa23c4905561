#include "sim/solar_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "sim/body_table.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"

namespace {

Real Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int k = 1; k <= table.bodyCount; ++k) names.emplace_back(table.bodies[k].name.View());
  return names;
}

void BuildWith(int16_t planets, Real step = 86400) {
  StartFromDefaults();
  sim.timeStep = step;
  sim.planetCount = planets;
  BuildSolarSystem();
}

TEST(BuildSolarSystem, CreatesTheRequestedPlanetsAndTheMoonBesideTheEarth) {
  const std::vector<std::string> all = {"Sonne",   "Merkur", "Venus",  "Erde",   "Mars",
                                        "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto",
                                        "Ceres",   "Pallas", "Juno",   "Vesta",  "Hebe"};
  const struct {
    int16_t planetCount;
    int16_t bodies;
    bool moon;
  } cases[] = {{1, 2, false}, {2, 3, false},  {3, 5, true},
               {9, 11, true}, {14, 16, true}, {20, 16, true}};
  for (const auto& c : cases) {
    BuildWith(c.planetCount);
    ASSERT_EQ(table.bodyCount, c.bodies) << c.planetCount;
    std::vector<std::string> expected(all.begin(),
                                      all.begin() + std::min<int>(c.planetCount, 14) + 1);
    if (c.moon) expected.emplace_back("Mond");
    EXPECT_EQ(Names(), expected) << c.planetCount;
    EXPECT_EQ(HeadlessConsoleOutput(), "Ein Moment bitte die Planeten werden definiert ...\n");
  }
}

TEST(BuildSolarSystem, SunMoonAndUnits) {
  BuildWith(3);
  EXPECT_NEAR(units.astroUnit, 149.6e9, 1e-3);
  EXPECT_NEAR(units.earthMass / 5.975e24, 1.0, 1e-14);
  EXPECT_NEAR(units.minorPlanetMass / 1e20, 1.0, 1e-14);
  const Body& sun = table.bodies[1];
  EXPECT_NEAR(sun.mass / 1.985e30, 1.0, 1e-14);
  EXPECT_EQ(sun.colour, 14);
  EXPECT_EQ(sun.drawRadius, 16);
  EXPECT_EQ(Length(sun.position), 0);
  EXPECT_EQ(Length(sun.velocity), 0);

  const Body& earth = table.bodies[4];
  const Body& moon = table.bodies[5];
  EXPECT_NEAR(moon.mass / 7.35e22, 1.0, 1e-14);
  EXPECT_NEAR(Length(moon.position) - Length(earth.position), 3.844e8, 1e-3);
  EXPECT_NEAR(Length(moon.velocity) - Length(earth.velocity), 1023.97, 1e-6);
  // Beyond the Earth on the line from the Sun, moving the same way.
  EXPECT_NEAR(moon.position.x / Length(moon.position), earth.position.x / Length(earth.position),
              1e-15);
  EXPECT_NEAR(moon.velocity.y / Length(moon.velocity), earth.velocity.y / Length(earth.velocity),
              1e-15);
  EXPECT_EQ(moon.colour, 6);
  EXPECT_EQ(moon.drawRadius, 2);
}

TEST(AddPlanet, TheEarthStartsAtPerihelionAcrossItsRadius) {
  StartFromDefaults();
  DefineUnits();
  AddBody(Cp437("Sonne"), 0, Real(Ext(Power(10, 30)) * 1.985L), 0, 14, 16);
  AddPlanetFromTable(3);
  const Body& earth = table.bodies[2];
  EXPECT_EQ(earth.name, Cp437("Erde"));
  EXPECT_NEAR(Length(earth.position), 147.10e9, 0.005e9);  // a (1 - e)
  EXPECT_NEAR(Length(earth.velocity), 30225, 0.5);
  EXPECT_EQ(earth.position.z, 0);  // no inclination
  const Vec3 p = earth.position;
  const Vec3 v = earth.velocity;
  EXPECT_NEAR((p.x * v.x + p.y * v.y + p.z * v.z) / (Length(p) * Length(v)), 0, 1e-12);
  EXPECT_NEAR(Bearing(2), 102.51, 1e-9);  // perihelion longitude
  EXPECT_EQ(earth.colour, 9);
  EXPECT_EQ(earth.drawRadius, 7);
}

TEST(AddPlanet, ACircularOrbitRunsAtTwoPiAOverT) {
  StartFromDefaults();
  const Real a = 1e11;
  AddPlanet(Cp437("Kreis"), 1e24, a, 0, 2, 40, 10, 5, 15, 1);
  const Real periodSeconds = 2 * 365.25 * 86400 * 1.00206;
  EXPECT_NEAR(Length(table.bodies[1].position) / a, 1.0, 1e-14);
  EXPECT_NEAR(Length(table.bodies[1].velocity) / (2 * std::numbers::pi * a / periodSeconds), 1.0,
              1e-9);
  // Tilted by 5 degrees about the line of nodes: the body leaves the x-y plane.
  EXPECT_NE(table.bodies[1].position.z, 0);
}

TEST(Bearing, MeasuredFromPlusYTowardsPlusXAboutTheSun) {
  const struct {
    Real x, y, bearing;
  } cases[] = {
      {0, 0, 0},
      {0, 5, 0},
      {5, 0, 90},
      {0, -5, 180},
      {-5, 0, 270},
      {3, 3, 45},
      {3, -3, 135},
      {-3, -3, 225},
      {-3, 3, 315},
      {1, std::sqrt(3.0), 30},
      {std::sqrt(3.0), -1, 120},
      {-1, -std::sqrt(3.0), 210},
      {-std::sqrt(3.0), 1, 300},
  };
  StartFromDefaults();
  AddBody(Cp437("Sonne"), 0, 1, 0, 14, 16);
  AddBody(Cp437("K"), 0, 1, 0, 15, 1);
  for (const Vec3 sun : {Vec3{0, 0, 0}, Vec3{-7e11, 2e11, 9}}) {
    table.bodies[1].position = sun;
    for (const auto& c : cases) {
      table.bodies[2].position = {sun.x + c.x * 1e10, sun.y + c.y * 1e10, 123};
      EXPECT_NEAR(Bearing(2), c.bearing, 1e-9) << c.x << ", " << c.y;
    }
  }
}

struct Placement {
  const char* name;
  Real target;
};
constexpr Placement kPlacements[] = {
    {"Merkur", 266.683}, {"Venus", 288},      {"Erde", 86.693},
    {"Mars", 233.53},    {"Jupiter", 353.23}, {"Saturn", 105.116},
    {"Uranus", 208.883}, {"Neptun", 249.45},  {"Pluto", 187.225},
};

TEST(MoveToLongitude, EveryMajorPlanetStopsJustPastItsTarget) {
  BuildWith(9);
  for (int k = 2; k <= 10; ++k) {
    const Placement& p = kPlacements[k - 2];
    ASSERT_EQ(table.bodies[k].name, Cp437(p.name));
    EXPECT_GT(Bearing(k), p.target) << p.name;
    EXPECT_LT(Bearing(k), p.target + 1.0) << p.name;
  }
}

// The inner four keep the one-day step (their bearing changes by more than 0.1 degrees a
// day): one day back along the velocity they still stood below the target. The Earth
// starts at 102.51 degrees, above its target, and so goes nearly once round.
TEST(MoveToLongitude, TheInnerPlanetsStoodBelowTheTargetOneStepEarlier) {
  BuildWith(4);
  for (int k = 2; k <= 5; ++k) {
    const Placement& p = kPlacements[k - 2];
    const Body now = table.bodies[k];
    VecSub(table.bodies[k].position, now.position,
           Vec3{now.velocity.x * 86400, now.velocity.y * 86400, now.velocity.z * 86400});
    EXPECT_LT(Bearing(k), p.target) << p.name;
    table.bodies[k] = now;
    EXPECT_GT(Bearing(k), p.target) << p.name;
  }
}

TEST(MoveToLongitude, ANameWithoutABodyDoesNothing) {
  BuildWith(2);
  const BodyTable before = table.bodies;
  MoveToLongitude(Cp437("Erde"), 86.693);
  AddSatellite(Cp437("Erde"), Cp437("Mond"), 3.844e8, 7.35e22, 1023.97, 6, 2);
  EXPECT_EQ(table.bodyCount, 3);
  EXPECT_EQ(table.bodies[2].position.x, before[2].position.x);
}

// A time step that is not positive cannot carry a planet forwards: the placement uses one
// day instead, and the simulation keeps the step it was given.
TEST(MoveToLongitude, ANonPositiveStepPlacesWithOneDay) {
  BuildWith(9);
  const BodyTable reference = table.bodies;
  for (const Real step : {0.0, -7200.0, -72000.0, std::numeric_limits<Real>::quiet_NaN()}) {
    BuildWith(9, step);
    for (int k = 1; k <= table.bodyCount; ++k) {
      EXPECT_EQ(table.bodies[k].position.x, reference[k].position.x) << step << " " << k;
      EXPECT_EQ(table.bodies[k].velocity.y, reference[k].velocity.y) << step << " " << k;
    }
    EXPECT_TRUE(sim.timeStep == step || (std::isnan(step) && std::isnan(sim.timeStep)));
  }
}

// A huge step throws a planet off its orbit or turns its values into infinities and NaN;
// set-up still ends, with every body in the table.
TEST(MoveToLongitude, SetUpEndsForEveryStep) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  for (const Real step :
       {7200.0 * 1e6, 7200.0 * 1e12, 1e30, 1e300, std::numeric_limits<Real>::max(), kInf}) {
    BuildWith(14, step);
    EXPECT_EQ(table.bodyCount, 16) << step;
    EXPECT_EQ(table.bodies[16].name, Cp437("Mond")) << step;
    EXPECT_EQ(sim.timeStep, step);
  }
}

// A target the bearing can never pass (beyond 360, or NaN) stops after 100000 steps and
// leaves the body on its orbit.
TEST(MoveToLongitude, GivesUpAfterAHundredThousandSteps) {
  for (const Real target : {400.0, std::numeric_limits<Real>::quiet_NaN()}) {
    StartFromDefaults();
    DefineUnits();
    AddBody(Cp437("Sonne"), 0, Real(Ext(Power(10, 30)) * 1.985L), 0, 14, 16);
    AddPlanetFromTable(3);
    MoveToLongitude(Cp437("Erde"), target);
    EXPECT_NEAR(Length(table.bodies[2].position) / units.astroUnit, 1.0, 0.05);
  }
}

}  // namespace
