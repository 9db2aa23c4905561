#include "sim/gravity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

namespace {

Real Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 Difference(Vec3 a, Vec3 b) {
  Vec3 r;
  VecSub(r, a, b);
  return r;
}

void Step() { IntegrationStep(); }

void AddAt(Vec3 position, Real mass, Vec3 velocity = {}) {
  AddBody(Cp437("K"), 0, mass, 0, 15, 1);
  table.bodies[table.bodyCount].position = position;
  table.bodies[table.bodyCount].velocity = velocity;
}

// The Sun and the Earth, both at rest, one astronomical unit apart.
class TwoBodies : public ::testing::Test {
 protected:
  static constexpr Real kSunMass = 1.985e30;
  static constexpr Real kEarthMass = 5.975e24;
  static constexpr Real kDistance = 149.6e9;
  void SetUp() override {
    StartFromDefaults();
    AddAt({0, 0, 0}, kSunMass);
    AddAt({kDistance, 0, 0}, kEarthMass);
  }
};

TEST_F(TwoBodies, OneDayStepFollowsNewtonsLaw) {
  Step();
  const Real expected = sim.gravConst * kSunMass * kEarthMass / (kDistance * kDistance);
  EXPECT_NEAR(table.bodies[2].force.x, -3.53e22, 0.005e22);
  EXPECT_NEAR(table.bodies[2].force.x / -expected, 1.0, 1e-14);
  EXPECT_EQ(table.bodies[2].force.y, 0);
  // Each ordered pair is computed on its own, yet the forces are equal and opposite.
  EXPECT_NEAR(table.bodies[1].force.x / -table.bodies[2].force.x, 1.0, 1e-15);

  EXPECT_LT(table.bodies[2].velocity.x, 0);  // towards the Sun
  EXPECT_EQ(table.bodies[2].velocity.y, 0);
  const Real earthMoved = kDistance - table.bodies[2].position.x;
  const Real sunMoved = table.bodies[1].position.x;
  EXPECT_GT(sunMoved, 0);  // the Sun is not held: it falls towards the Earth
  EXPECT_NEAR(sunMoved / earthMoved, kEarthMass / kSunMass, 1e-9 * kEarthMass / kSunMass);
  EXPECT_EQ(date.day, 20);
}

TEST_F(TwoBodies, BodiesAtTheSamePlaceDoNotAttractEachOther) {
  ComputeForces();
  const Vec3 earthAlone = table.bodies[2].force;
  const Real moonMass = 7.35e22;
  AddAt({kDistance, 0, 0}, moonMass);  // on top of the Earth
  ComputeForces();
  EXPECT_EQ(table.bodies[2].force.x, earthAlone.x);  // the Sun's pull and nothing else
  EXPECT_EQ(table.bodies[2].force.y, 0);
  EXPECT_EQ(table.bodies[2].force.z, 0);
  EXPECT_NEAR(table.bodies[3].force.x / moonMass / (earthAlone.x / kEarthMass), 1.0, 1e-15);
}

TEST(Gravity, ALoneBodyMovesInAStraightLine) {
  StartFromDefaults();
  AddAt({1, 2, 3}, 1e20, {10, -20, 0.5});
  for (int n = 0; n < 3; ++n) Step();
  EXPECT_EQ(table.bodies[1].force.x, 0);
  EXPECT_EQ(table.bodies[1].force.y, 0);
  EXPECT_EQ(table.bodies[1].force.z, 0);
  EXPECT_EQ(table.bodies[1].velocity.x, 10);
  EXPECT_EQ(table.bodies[1].position.x, 1 + 3 * 86400 * 10.0);
  EXPECT_EQ(table.bodies[1].position.y, 2 - 3 * 86400 * 20.0);
  EXPECT_EQ(table.bodies[1].position.z, 3 + 3 * 86400 * 0.5);
}

class BuiltInSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFromDefaults();
    sim.planetCount = 9;
    BuildSolarSystem();
    earth = 4;
    ASSERT_EQ(table.bodies[earth].name, Cp437("Erde"));
  }
  int earth = 0;
};

TEST_F(BuiltInSystem, ZeroStepRecomputesForcesOnly) {
  const BodyTable before = table.bodies;
  sim.timeStep = 0;
  Step();
  // Set-up left the Sun-only placement forces; the step adds every other body's pull.
  EXPECT_NE(table.bodies[earth].force.x, before[earth].force.x);
  EXPECT_NE(table.bodies[1].force.x, 0);
  for (int k = 1; k <= table.bodyCount; ++k) {
    EXPECT_EQ(table.bodies[k].velocity.x, before[k].velocity.x) << k;
    EXPECT_EQ(table.bodies[k].velocity.z, before[k].velocity.z) << k;
    EXPECT_EQ(table.bodies[k].position.y, before[k].position.y) << k;
    EXPECT_EQ(table.bodies[k].position.z, before[k].position.z) << k;
  }
  EXPECT_EQ(date.day, 19);
  EXPECT_EQ(date.second, 0);
}

// Kick then drift, run with -dt from x1, lands on x0 + a(x1) dt^2: the first-order scheme
// retraces a step except for one kick, and the velocity differs by (a(x0) - a(x1)) dt.
TEST_F(BuiltInSystem, NegativeStepRetracesAStepExceptForOneKick) {
  const BodyTable start = table.bodies;
  Step();
  sim.timeStep = -86400;
  Step();
  const Real dt2 = 86400.0 * 86400.0;
  for (int k = 1; k <= table.bodyCount; ++k) {
    const Vec3 miss = Difference(table.bodies[k].position, start[k].position);
    const Body& b = table.bodies[k];  // force now holds a(x1) * m, computed for the back step
    EXPECT_NEAR(miss.x, b.force.x / b.mass * dt2, 1.0) << k;
    EXPECT_NEAR(miss.y, b.force.y / b.mass * dt2, 1.0) << k;
    EXPECT_NEAR(miss.z, b.force.z / b.mass * dt2, 1.0) << k;
  }
  EXPECT_EQ(date.day, 19);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.hour, 0);
}

TEST_F(BuiltInSystem, ThirtyDaysBackReturnsTheEarthAndTheDate) {
  const Vec3 start = table.bodies[earth].position;
  for (int n = 0; n < 30; ++n) Step();
  const Real travelled = Length(Difference(table.bodies[earth].position, start));
  sim.timeStep = -86400;
  for (int n = 0; n < 30; ++n) Step();
  // The miss grows by about one kick (|a| dt^2 = 4.5e7 m for the Earth) per step: 1.5e9 m
  // after 30 steps, 2 % of the 7.7e10 m travelled.
  EXPECT_LT(Length(Difference(table.bodies[earth].position, start)), 0.03 * travelled);
  EXPECT_EQ(date.year, 1974);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.day, 19);
}

// 365 one-day steps bring the Earth back beside its start, seen from the Sun (the Sun
// itself drifts with the system's momentum). The miss is 8.7e8 m, a third of one day's
// travel: the orbit set up from the elements lasts 364.75 days, and the first-order step
// shifts the phase by a fraction of a step per revolution. A day's travel, |v| dt, is the
// finest a one-day step can resolve, so that is the bound.
TEST_F(BuiltInSystem, OneYearReturnsTheEarthWithinOneDaysTravel) {
  const Vec3 start = Difference(table.bodies[earth].position, table.bodies[1].position);
  const Real dayTravel = Length(table.bodies[earth].velocity) * 86400;
  Real halfYearAway = 0;
  for (int n = 1; n <= 365; ++n) {
    Step();
    if (n == 182) {
      halfYearAway = Length(
          Difference(Difference(table.bodies[earth].position, table.bodies[1].position), start));
    }
  }
  const Vec3 now = Difference(table.bodies[earth].position, table.bodies[1].position);
  EXPECT_LT(Length(Difference(now, start)), dayTravel);
  EXPECT_GT(halfYearAway, 2.9e11);  // across the orbit at half time
  EXPECT_EQ(date.year, 1975);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.day, 19);
}

}  // namespace
