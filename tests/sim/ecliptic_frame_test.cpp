/*
 * Checks that the ecliptic and scene axes map onto each other both ways, first with made-up
 * directions, then with the Earth as BuildRealSky places it.
 */
#include "sim/ecliptic_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/body_table.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/sky_table.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(EclipticFrame, LongitudesCountFromTheScenesPlusYTowardsPlusX) {
  for (const double longitude : {0.0, 30.0, 90.0, 159.9, 290.1}) {
    const Vec3 ecliptic{std::cos(longitude * kDegree), std::sin(longitude * kDegree), 0.25};
    const Vec3 scene = SceneOfEcliptic(ecliptic);
    // With x as atan2's first argument the angle is zero along plus Y; adding 360 before fmod
    // lifts negative results, so -69.9 becomes 290.1.
    const double bearing = std::fmod(std::atan2(scene.x, scene.y) / kDegree + 360, 360);
    EXPECT_NEAR(bearing, longitude, 1e-12) << longitude;
    EXPECT_EQ(scene.z, 0.25);  // the north stays up
    // Exact equality holds only while the mapping moves components without rounding them.
    EXPECT_EQ(EclipticOfScene(scene), ecliptic);
  }
}

// On an epoch of the table the start integrates nothing: the bodies mapped back are the
// table's states, bit for bit.
TEST(EclipticFrame, GivesTheRealSkysTableBackOnAnEpoch) {
  StartFromDefaults();
  sim.planetCount = 3;
  BuildRealSky({1960, 1, 1});
  const int epoch = 12;
  // Stops here if index 12 is no longer 0h of 1 January 1960, the day built above.
  ASSERT_EQ(kSkyEpochs[epoch], 2436934.5);
  const SkyState& earth = kSkyStates[epoch][kSkyRowEarth];
  // Bodies count from 1: the Sun, Mercury and Venus come before the Earth.
  const Body& body = table.bodies[4];
  EXPECT_EQ(EclipticOfScene(body.position),
            (Vec3{earth.position[0], earth.position[1], earth.position[2]}));
  EXPECT_EQ(EclipticOfScene(body.velocity),
            (Vec3{earth.velocity[0], earth.velocity[1], earth.velocity[2]}));
}

}  // namespace
