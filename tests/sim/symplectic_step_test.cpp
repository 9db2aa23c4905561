#include "sim/symplectic_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"

namespace {

TEST(SubstepCount, CutsAStepIntoHalfDaysAtMost) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  const struct {
    Real seconds;
    int32_t count;
  } cases[] = {
      {0, 0},
      {1, 1},
      {43200, 1},
      {43201, 2},
      {86400, 2},
      {-86400, 2},
      {-1, 1},
      {7200, 1},
      {1e300, kMaxSubsteps},
      {-kInf, kMaxSubsteps},
      {kInf, kMaxSubsteps},
      {std::nan(""), 1},
      {kMaxSubsteps * 43200.0, kMaxSubsteps},
  };
  for (const auto& c : cases) EXPECT_EQ(SubstepCount(c.seconds), c.count) << c.seconds;
}

// A light body on a circular orbit of eight days about a heavy one: the exact place after
// any time is known, so the scheme's order shows in how its error falls with the substep.
class CircularOrbit : public ::testing::Test {
 protected:
  static constexpr Real kPi = 3.14159265358979323846;
  static constexpr Real kSunMass = 2e30;
  static constexpr Real kPeriod = 8 * 86400.0;

  void SetUp() override {
    StartFromDefaults();
    sim.stepRoutine = SymplecticStep;
    AddBody(Cp437("S"), 0, kSunMass, 0, 14, 1);
    AddBody(Cp437("P"), Radius(), 1, Speed(), 9, 1);  // moving along -y
  }
  static Real Gm() { return 6.67e-11 * (kSunMass + 1); }
  static Real Radius() { return std::cbrt(Gm() * kPeriod * kPeriod / (4 * kPi * kPi)); }
  static Real Speed() { return 2 * kPi * Radius() / kPeriod; }

  // How far the planet, seen from the Sun, is from where the exact orbit has it.
  static Real ErrorAfter(Real seconds) {
    const Real angle = -seconds / kPeriod * 2 * kPi;
    const Body& p = table.bodies[2];
    const Body& s = table.bodies[1];
    return std::hypot(p.position.x - s.position.x - Radius() * std::cos(angle),
                      p.position.y - s.position.y - Radius() * std::sin(angle));
  }

  // A quarter of the orbit in substeps of quarter / count, each one call.
  static Real QuarterError(int count) {
    const Real quarter = kPeriod / 4;
    for (int n = 0; n < count; ++n) AdvanceSymplectic(quarter / count);
    return ErrorAfter(quarter);
  }
};

TEST_F(CircularOrbit, ErrorFallsWithTheFourthPowerOfTheSubstep) {
  ASSERT_EQ(SubstepCount(kPeriod / 16), 1);  // every call below is one substep
  const Real coarse = QuarterError(4);
  SetUp();
  const Real fine = QuarterError(8);
  EXPECT_LT(coarse, 1e-3 * Radius());
  EXPECT_NEAR(coarse / fine, 16, 2) << coarse << " " << fine;
}

TEST_F(CircularOrbit, AStepBackUndoesAStepAndTheCalendarCountsDisplayedSteps) {
  const Body start = table.bodies[2];
  const SimDate startDate = date;
  sim.timeStep = 3 * 86400.0;  // six substeps
  sim.stepRoutine();
  EXPECT_EQ(date.day, startDate.day + 3);
  EXPECT_GT(std::hypot(table.bodies[2].position.x - start.position.x,
                       table.bodies[2].position.y - start.position.y),
            Radius());
  sim.timeStep = -3 * 86400.0;
  sim.stepRoutine();
  EXPECT_TRUE(date == startDate);
  EXPECT_NEAR(table.bodies[2].position.x, start.position.x, 1e-4);
  EXPECT_NEAR(table.bodies[2].position.y, start.position.y, 1e-4);
  EXPECT_NEAR(table.bodies[2].velocity.y, start.velocity.y, 1e-9);
}

}  // namespace
