// The swept-area test on the program's own orbits, run as the main loop runs it: the area
// of a whole orbit against the body's ellipse, and the rate on Mars.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "kepler/osculating_orbit.h"
#include "kepler/periods.h"
#include "kepler/sector_slices.h"
#include "kepler/swept_area.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

namespace {

// Halley's comet moves mostly towards or away from the Sun; only the sideways part of a
// step sweeps area. Started on it, the test runs one turn and ends itself: it swept the
// comet's ellipse, pi a b, in its period, and A / t stayed the same from the first step to
// the last. (What it varies by is the planets' pull, on the comet and on the Sun.)
TEST(SweptAreaOnOrbits, HalleySweepsItsEllipseInOneTurnAtOneRate) {
  StartProgram({"planet=9", "fps=0", "comet"});
  const int16_t halley = table.bodyCount;
  view.selectedBody = halley;
  SimulationStep();
  const TwoBodyOrbit orbit = OsculatingOrbit(OrbitingBodyOf(halley), sim.timeStep);
  ASSERT_EQ(orbit.shape, OrbitShape::kEllipse);
  StartKeplerTest();
  PostKey(' ');  // for the pause at the end
  double lowest = 1e300;
  double highest = 0;
  for (int i = 0; i < 40000 && mode.activity == Activity::kKeplerTest; ++i) {
    SimulationStep();
    lowest = std::min(lowest, kepler.keplerArea / kepler.keplerTime);
    highest = std::max(highest, kepler.keplerArea / kepler.keplerTime);
  }
  ASSERT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_NEAR(kepler.keplerArea / (std::numbers::pi * orbit.semiMajorAxis * orbit.semiMinorAxis), 1,
              0.01);
  EXPECT_NEAR(kepler.keplerTime / orbit.period, 1, 0.01);
  EXPECT_LT(highest / lowest, 1.01);
}

// The comet with no planet but Mercury to pull it: once the periods table has its period,
// the test's twelve slices of a twelfth of it sweep the same area, near the Sun as far out.
TEST(SweptAreaOnOrbits, HalleyNearlyAloneSweepsTwelveEqualSlices) {
  StartProgram({"planet=1", "fps=0", "comet"});
  const int16_t halley = table.bodyCount;
  view.selectedBody = halley;
  for (int i = 0; i < 40000 && periods.entries[halley].count.period == 0; ++i) SimulationStep();
  ASSERT_GT(periods.entries[halley].count.period, 0);
  StartKeplerTest();
  PostKey(' ');
  for (int i = 0; i < 40000 && mode.activity == Activity::kKeplerTest; ++i) SimulationStep();
  ASSERT_NE(mode.activity, Activity::kKeplerTest);
  ASSERT_GE(kepler.keplerSliceCount, 12);
  for (int16_t k = 1; k <= 12; ++k) {
    EXPECT_TRUE(SliceComplete(k)) << k;
    EXPECT_NEAR(kepler.keplerSlices[k].area / kepler.keplerSlices[1].area, 1, 1e-5) << k;
  }
}

// Mars moves nearly across its radius: its rate differs from the estimate the test made
// before (the chord over the mean radius, 2.7251202e15 m²/s after the same run) by the
// small radial part of its steps.
TEST(SweptAreaOnOrbits, MarsKeepsItsRate) {
  StartProgram({"planet=9", "fps=0"});
  view.selectedBody = 5;
  for (int i = 0; i < 20; ++i) SimulationStep();
  StartKeplerTest();
  for (int i = 0; i < 300; ++i) SimulationStep();
  EXPECT_NEAR(kepler.keplerArea / kepler.keplerTime / 2.7251202e15, 1, 0.002);
}

}  // namespace
