#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/random.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "view/scene.h"
#include "view/scene_fixture.h"
#include "view/view_settings.h"

namespace {

class Recycling : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeedRandom(1974);
    mode.activity = Activity::kDemo;
    frame.centreX = 319;
    AddTestBody("Sonne", 1.985e30, {0, 0, 0}, {0, 0, 0}, 14, 16);
  }

  // 500 pixels at the current scale, formed as the demo forms it.
  static Real Limit() {
    return Real(Ext(Power(10, 11)) * 5.0 * (Ext(frame.viewScale) / Power(10, 9)));
  }

  static int16_t AddAt(const char* name, Real x) {
    const int16_t i = AddTestBody(name, 1e20, {0, 0, 0}, {0, 0, 0}, 13, 2);
    table.bodies[i].position.x = x;
    return i;
  }

  static std::string Names() {
    std::string names;
    for (int16_t i = 1; i <= table.bodyCount; ++i)
      names += std::string(table.bodies[i].name.View()) + ";";
    return names;
  }
};

TEST_F(Recycling, AsteroidsBeyond500PixelsFromTheSunAreReplaced) {
  const Real limit = Limit();
  const Real beyond = std::nextafter(limit, 2 * limit);
  AddAt("Asteroid 1", limit);           // exactly at the limit: stays
  AddAt("Asteroid 2", -beyond);         // beyond: replaced
  AddAt("Merkur", 3 * limit);           // not an asteroid: stays
  AddAt("Asteroi", 3 * limit);          // seven letters only: stays
  AddAt("Asteroidenwolke", 3 * limit);  // the first eight letters count: replaced
  AddAt("Asteroid 6", 0);               // 0.99 times the limit away: stays
  table.bodies[7].position.y = Real(Ext(limit) * 0.6);
  table.bodies[7].position.z = Real(Ext(limit) * 0.79);
  table.asteroidSerial = 7;
  table.bodiesChanged = false;
  StartLoop();

  RecycleAsteroids();
  // Asteroid 2 went from slot 3; Merkur moved down into it, and the loop went on with
  // the body after it. Each removal appended a new asteroid.
  EXPECT_EQ(Names(), "Sonne;Asteroid 1;Merkur;Asteroi;Asteroid 6;Asteroid 8;Asteroid 9;");
  EXPECT_EQ(table.bodyCount, 7);
  EXPECT_EQ(table.savedBodies[3].name, "Merkur");  // both tables moved down
  EXPECT_TRUE(table.bodiesChanged);
  EXPECT_EQ(table.asteroidSerial, 9);
}

// The loop goes on with the next slot after a removal, so the body that moved down into
// the freed slot waits for the next pass.
TEST_F(Recycling, TheBodyMovedDownIsExaminedInTheNextPass) {
  AddAt("Asteroid 1", 2 * Limit());
  AddAt("Asteroid 2", 3 * Limit());
  AddAt("Asteroid 3", 0);
  table.asteroidSerial = 3;
  StartLoop();
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 2;Asteroid 3;Asteroid 4;");
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 3;Asteroid 4;Asteroid 5;");
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 3;Asteroid 4;Asteroid 5;");
}

TEST_F(Recycling, OnlyInDemoMode) {
  mode.activity = Activity::kNormal;
  AddAt("Asteroid 1", 2 * Limit());
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 1;");
}

// An asteroid whose distance is not a number has left the view for good.
TEST_F(Recycling, AsteroidFlungToInfinityIsReplaced) {
  AddAt("Asteroid 1", std::numeric_limits<Real>::quiet_NaN());
  AddAt("Asteroid 2", std::numeric_limits<Real>::infinity());
  table.asteroidSerial = 2;
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 2;Asteroid 3;");
  RecycleAsteroids();
  EXPECT_EQ(Names(), "Sonne;Asteroid 3;Asteroid 4;");
}

// With the Sun off the centre a replaced asteroid can still be on the screen: its last
// picture, disc, vector and light horizon, is painted over before it goes.
TEST_F(Recycling, TheLastPictureOfAReplacedAsteroidIsErased) {
  table.bodies[1].position.x = Real(-300 * Ext(frame.viewScale));
  const int16_t far = AddAt("Asteroid 1", Real(250 * Ext(frame.viewScale)));
  table.bodies[far].drawRadius = 6;
  table.asteroidSerial = 1;
  view.showVectors = true;
  view.lightHorizon = true;
  StartLoop();
  DrawScene();
  Snapshot();
  table.bodies[far].force = table.savedBodies[far].force = {-2e22, 1e22, 0};  // a vector 20 px left
  DrawScene();
  Snapshot();
  const Framebuffer before = CopyOfScreen();
  int asteroidPixels = 0;
  for (int y = 220; y < 260; ++y) {
    for (int x = 530; x < 600; ++x) asteroidPixels += before.pixels[y][x] != 0 ? 1 : 0;
  }
  EXPECT_GT(asteroidPixels, 100);

  RecycleAsteroids();
  EXPECT_EQ(table.bodies[2].name, "Asteroid 2");  // the replacement
  for (int y = 220; y < 260; ++y) {
    for (int x = 530; x < 600; ++x) EXPECT_EQ(framebuffer[y][x], 0) << x << "," << y;
  }
  EXPECT_EQ(framebuffer[239][19 + 5], 14);  // the Sun is left alone
}

}  // namespace
