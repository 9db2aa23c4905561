#include "driver/program_state.h"

#include <gtest/gtest.h>

#include "driver/driver_state.h"
#include "kepler/kepler_state.h"
#include "panels/panel_metrics.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/view_settings.h"

namespace {

TEST(ResetProgramState, EveryGlobalGoesBackToZero) {
  timeStep = 86400;
  demoMode = true;
  centreX = 215;
  fillPattern[7] = 0xAA;
  angleW3 = 1;
  previousLightHorizon = true;
  largestFreeBlock = 5;
  bodies[16].name = Cp437("Mond");
  bodies[16].velocity.z = 3;
  bodyCount = 16;
  savedBodies[1].mass = 1;
  savedBodyCount = 16;
  astroUnit = 1;
  simDate = {1974, 12, 19, 1, 2, 3};
  asteroidSerial = 9;
  keplerActive = true;
  keplerPoints[10000] = {4, 5};
  keplerPointCount = 10000;

  ResetProgramState();

  EXPECT_EQ(timeStep, 0);
  EXPECT_FALSE(demoMode);
  EXPECT_EQ(centreX, 0);
  EXPECT_EQ(fillPattern[7], 0);
  EXPECT_EQ(angleW3, 0);
  EXPECT_FALSE(previousLightHorizon);
  EXPECT_EQ(largestFreeBlock, 0);
  EXPECT_EQ(bodies[16].name.length, 0);
  EXPECT_EQ(bodies[16].velocity.z, 0);
  EXPECT_EQ(bodyCount, 0);
  EXPECT_EQ(savedBodies[1].mass, 0);
  EXPECT_EQ(savedBodyCount, 0);
  EXPECT_EQ(astroUnit, 0);
  EXPECT_EQ(simDate.year, 0);
  EXPECT_EQ(simDate.second, 0);
  EXPECT_EQ(asteroidSerial, 0);
  EXPECT_FALSE(keplerActive);
  EXPECT_EQ(keplerPoints[10000].x, 0);
  EXPECT_EQ(keplerPointCount, 0);
}

}  // namespace
