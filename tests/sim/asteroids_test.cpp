/*
 * AddAsteroid is run from a fixed random seed, and the body it leaves in the shared table is
 * checked for place, course, mass, look and name. Bodies count from 1 and the fixture puts the Sun
 * in slot 1, so the first asteroid is in slot 2. Start pixels are worked back from positions
 * through the shared frame.
 */
#include "sim/asteroids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/random.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_defaults.h"

namespace {

// The pixel a body's position came from: its offset from the scene origin in metres.
Real PixelX(const Body& body) { return body.position.x / frame.viewScale + frame.centreX; }
Real PixelY(const Body& body) { return body.position.y / frame.viewScale + frame.centreY; }

class Asteroids : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults come first, so that the Sun becomes body 1; the fixed seed makes the asteroids
    // repeatable.
    StartFromDefaults();
    SeedRandom(1974);
    AddBody(Cp437("Sonne"), 0, 1.985e30, 0, 14, 16);
  }
};

TEST_F(Asteroids, StartOffBothScreenAxesAndHeadForTheCentre) {
  for (const int16_t originX : {215, 319}) {
    frame.centreX = originX;
    for (int round = 0; round < 40; ++round) {
      // Forgets the last round's asteroid, so the next one lands in slot 2 again.
      table.bodyCount = 1;
      AddAsteroid();
      const Body& a = table.bodies[2];
      const Real px = PixelX(a);
      const Real py = PixelY(a);
      EXPECT_NEAR(px, std::round(px), 1e-6);
      // Off the screen in x and in y at once: the start lies beyond a corner, not beside an edge.
      EXPECT_TRUE(px < 0 || px > 639) << px;
      EXPECT_TRUE(py < 0 || py > 479) << py;
      EXPECT_LE(std::hypot(px - frame.centreX, py - frame.centreY), 500.0);
      EXPECT_EQ(a.position.z, 0);
      EXPECT_EQ(a.velocity.z, 0);
      // Following the velocity from the start pixel reaches a pixel on the screen within
      // 180 px of the origin; the speed is 100 + 1000 k m/s.
      const Real speed = std::hypot(a.velocity.x, a.velocity.y);
      // Adding 0.5 keeps rounding errors away from the jump of fmod: a speed a hair below 3100
      // would otherwise leave almost 1000 instead of 0.
      EXPECT_NEAR(std::fmod(speed - 100 + 0.5, 1000.0), 0.5, 1e-6) << speed;
      EXPECT_LE(speed, 199100 + 1e-6);
      // The distance along the course to its point nearest the origin. From (-300, -400) off the
      // origin with velocity (600, 800) it is 500, and the miss is 0.
      const Real reach =
          -((px - frame.centreX) * a.velocity.x + (py - frame.centreY) * a.velocity.y) / speed;
      const Real missX = px + a.velocity.x / speed * reach - frame.centreX;
      const Real missY = py + a.velocity.y / speed * reach - frame.centreY;
      EXPECT_LE(std::hypot(missX, missY), 180.0);
    }
  }
}

TEST_F(Asteroids, MassesRadiiAndLook) {
  for (int round = 0; round < 60; ++round) {
    table.bodyCount = 1;
    AddAsteroid();
    const Body& a = table.bodies[2];
    EXPECT_GE(a.mass, 0.99e10);
    EXPECT_LE(a.mass, 99.01e20);
    // The radius changes near 1e21; masses within one percent of that may have either.
    if (a.mass > 1.01e21) {
      EXPECT_EQ(a.drawRadius, 2) << a.mass;
    } else if (a.mass < 0.99e21) {
      EXPECT_EQ(a.drawRadius, 1) << a.mass;
    }
    EXPECT_EQ(a.colour, 13);
    EXPECT_EQ(a.force.x, 0);
  }
}

TEST_F(Asteroids, FillEveryFieldOfAReusedSlot) {
  // Stale values in a slot beyond bodyCount, as a removed body might leave them; AddAsteroid must
  // overwrite them.
  table.bodies[2].position.z = 5;
  table.bodies[2].velocity.z = 6;
  table.bodies[2].force = {1, 2, 3};
  table.bodies[2].name = Cp437("Alt und lang und noch länger");
  table.bodiesChanged = false;
  AddAsteroid();
  EXPECT_EQ(table.bodies[2].position.z, 0);
  EXPECT_EQ(table.bodies[2].velocity.z, 0);
  EXPECT_EQ(table.bodies[2].force.x, 0);
  EXPECT_EQ(table.bodies[2].force.z, 0);
  EXPECT_EQ(table.bodies[2].name, Cp437("Asteroid 1"));
  EXPECT_TRUE(table.bodiesChanged);
}

TEST_F(Asteroids, NamesCountOnAfterARemovalAndAFullTableRefuses) {
  for (int n = 1; n <= 15; ++n) AddAsteroid();
  ASSERT_EQ(table.bodyCount, 16);
  EXPECT_EQ(table.bodies[2].name, Cp437("Asteroid 1"));
  EXPECT_EQ(table.bodies[16].name, Cp437("Asteroid 15"));

  const BodyTable full = table.bodies;
  table.bodiesChanged = false;
  AddAsteroid();
  EXPECT_EQ(table.bodyCount, 16);
  EXPECT_EQ(table.asteroidSerial, 15);
  EXPECT_FALSE(table.bodiesChanged);
  EXPECT_EQ(table.bodies[16].mass, full[16].mass);

  // Later bodies move down a slot: "Asteroid 4" goes, and "Asteroid 5" takes slot 5. The new name
  // follows the serial, 16, not the slot or the count.
  RemoveBody(5);
  AddAsteroid();
  EXPECT_EQ(table.bodyCount, 16);
  EXPECT_EQ(table.bodies[5].name, Cp437("Asteroid 5"));
  EXPECT_EQ(table.bodies[15].name, Cp437("Asteroid 15"));
  EXPECT_EQ(table.bodies[16].name, Cp437("Asteroid 16"));
}

TEST_F(Asteroids, TheSameSeedGivesTheSameAsteroid) {
  AddAsteroid();
  const Body first = table.bodies[2];
  // Seeds again and rebuilds the table, so the second asteroid gets the same random numbers.
  SetUp();
  AddAsteroid();
  EXPECT_EQ(table.bodies[2].mass, first.mass);
  EXPECT_EQ(table.bodies[2].position.x, first.position.x);
  EXPECT_EQ(table.bodies[2].velocity.y, first.velocity.y);
}

}  // namespace

namespace {

// In a long demo the numbers reach 32767; then they start from 1 again, passing over the
// ones live asteroids still carry, so that no name goes negative or comes twice.
TEST_F(Asteroids, NumbersStartAgainAfter32767AndPassOverLiveNames) {
  table.asteroidSerial = 1;
  AddAsteroid();  // "Asteroid 2"
  // Set by hand to get near the limit. The next three adds give 32767, then 1, then 3, because 2
  // is still in use; the serial stays at the number last given.
  table.asteroidSerial = 32766;
  AddAsteroid();
  AddAsteroid();
  AddAsteroid();
  ASSERT_EQ(table.bodyCount, 5);
  EXPECT_EQ(table.bodies[3].name, Cp437("Asteroid 32767"));
  EXPECT_EQ(table.bodies[4].name, Cp437("Asteroid 1"));
  EXPECT_EQ(table.bodies[5].name, Cp437("Asteroid 3"));
  EXPECT_EQ(table.asteroidSerial, 3);
}

}  // namespace
