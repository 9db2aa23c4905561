// The swept-area test on the program's own orbits, run as the main loop runs it: the area
// of a whole orbit against the body's ellipse, and the rate on Mars.
#include <gtest/gtest.h>

#include <numbers>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "kepler/osculating_orbit.h"
#include "kepler/swept_area.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

// Halley's comet moves mostly towards or away from the Sun; only the sideways part of a
// step sweeps area. Over one period it sweeps its ellipse, pi a b.
TEST(SweptAreaOnOrbits, HalleySweepsItsEllipseInOnePeriod) {
  StartProgram({"planet=9", "fps=0", "comet"});
  const int16_t halley = table.bodyCount;
  view.selectedBody = halley;
  SimulationStep();
  const TwoBodyOrbit orbit = OrbitAboutBodyOne(halley, sim.timeStep);
  ASSERT_EQ(orbit.shape, OrbitShape::kEllipse);
  const double ellipse = std::numbers::pi * orbit.semiMajorAxis * orbit.semiMinorAxis;
  StartKeplerTest();
  const int steps = static_cast<int>(orbit.period / sim.timeStep + 0.5);
  for (int i = 0; i < steps; ++i) SimulationStep();
  EXPECT_NEAR(kepler.keplerArea / ellipse, 1, 0.01);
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
