#include "view/scene.h"
#include "screen/program_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driver/driver_state.h"
#include "panels/object_panel.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "view/projection.h"
#include "view/scene_fixture.h"
#include "view/view_settings.h"

namespace {

constexpr Real kHalfPi = 1.5707963267948966;
constexpr Real kSunMass = 1.985e30;
constexpr uint8_t kSunColour = 14;

int CountColour(const Framebuffer& f, uint8_t colour, int x1 = 0, int y1 = 0, int x2 = 639,
                int y2 = 479) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += f.pixels[y][x] == colour ? 1 : 0;
  }
  return n;
}

int CountNonZero(const Framebuffer& f, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += f.pixels[y][x] != 0 ? 1 : 0;
  }
  return n;
}

class Scene : public SceneTest {
 protected:
  // The Sun and three planets on roughly circular orbits 80, 150 and 210 pixels out, far
  // enough apart that no picture touches another; each moves several pixels a step. The
  // masses keep the force vectors between 3 and 20 pixels long, short of the next orbit.
  void BuildSmallSystem() {
    sim.timeStep = 3 * 86400;
    AddTestBody("Sonne", kSunMass, {0, 0, 0}, {0, 0, 0}, kSunColour, 8);
    const Real gm = Real(Ext(sim.gravConst) * kSunMass);
    struct Orbit {
      const char* name;
      Real radiusPx, startAngle;
      uint8_t colour;
      int16_t drawRadius;
    };
    for (const Orbit& o : {Orbit{"Innen", 80, 0.3, 9, 3}, Orbit{"Mitte", 150, 2.0, 10, 4},
                           Orbit{"Aussen", 210, 4.0, 12, 5}}) {
      const Real metres = o.radiusPx * frame.viewScale;
      const Real speedPx = std::sqrt(gm / metres) * sim.timeStep / frame.viewScale;
      const Vec3 at{o.radiusPx * std::cos(o.startAngle), o.radiusPx * std::sin(o.startAngle),
                    o.radiusPx * 0.05};
      const Vec3 motion{-speedPx * std::sin(o.startAngle), speedPx * std::cos(o.startAngle), 0};
      AddTestBody(o.name, 1e24, at, motion, o.colour, o.drawRadius);
    }
    view.showVectors = true;
    view.lightHorizon = true;
    view.orbitLines = true;
    view.selectedBody = 2;
    StartLoop();
  }
};

// The picture contract: after many passes of erasing the old picture and drawing the new
// one, the screen is the current picture drawn afresh, plus the trail stubs, at least one
// pixel for every move, in the mover's colour.
TEST_F(Scene, IncrementalPictureIsTheFreshPicturePlusTrailStubs) {
  BuildSmallSystem();
  for (int pass = 0; pass < 45; ++pass) Pass();  // short of a full turn of the inner one
  const Framebuffer incremental = CopyOfScreen();
  const Comparison c = CompareWithFresh(incremental, FreshPicture());
  EXPECT_EQ(c.unexplained, 0);
  EXPECT_EQ(c.movesWithoutStub, 0);
  EXPECT_GT(c.stubPixels, 3 * 44);
  // The current picture has everything: white ring and vector of the selected body,
  // vectors and horizons of the others.
  EXPECT_GT(CountColour(incremental, 15), 20);
  EXPECT_GT(CountColour(incremental, kSunColour), CountColour(FreshPicture(), kSunColour) / 2);
  EXPECT_EQ(CountNonZero(incremental, 431, 0, 639, 479), 0);
}

// The old picture is erased where it was drawn, with the angles it was drawn with. (The
// main loop wipes the scene after a turn anyway; here it does not, to show the erasing.
// Light horizons are left off: their erasing takes the direction turned by the new
// angles, which only matters on an unwiped scene.)
TEST_F(Scene, TurningTheViewErasesThePictureDrawnWithTheOldAngles) {
  BuildSmallSystem();
  view.lightHorizon = false;
  for (int pass = 0; pass < 10; ++pass) Pass();
  view.angleW1 = view.angleW1 + 0.15707963267948966;
  view.angleW2 = view.angleW2 - 0.15707963267948966;
  Pass();
  const Framebuffer screen = CopyOfScreen();
  EXPECT_EQ(CompareWithFresh(screen, FreshPicture()).unexplained, 0);
}

// V switches the vectors off and the pass erases them (the key read in the pass); a pass
// without it would leave them.
TEST_F(Scene, VectorsVanishInThePassThatSwitchesThemOff) {
  for (const uint8_t key : {uint8_t{'V'}, uint8_t{'v'}, uint8_t{0}}) {
    SCOPED_TRACE(static_cast<int>(key));
    SetUp();
    BuildSmallSystem();
    for (int pass = 0; pass < 10; ++pass) Pass();
    view.showVectors = false;
    Pass(key);
    const Framebuffer screen = CopyOfScreen();
    const Comparison c = CompareWithFresh(screen, FreshPicture());
    if (key != 0) {
      EXPECT_EQ(c.unexplained, 0);
    } else {
      EXPECT_GT(c.unexplained, 20);  // the old vectors, stale on the screen
    }
    TearDown();
  }
}

// A body that stays on its pixel is not erased and leaves no stub; once it moves, one
// stub appears.
TEST_F(Scene, BodyThatStaysOnItsPixelLeavesNoStub) {
  sim.gravConst = 0;
  AddTestBody("Sonne", kSunMass, {0, 0, 0}, {0, 0, 0}, kSunColour, 8);
  const int16_t slow = AddTestBody("Langsam", 1, {-60.4, 30.3, 0}, {0.07, 0.01, 0}, 10, 4);
  view.orbitLines = true;
  view.lightHorizon = true;
  StartLoop();
  for (int pass = 0; pass < 6; ++pass) {
    Pass();
    const Framebuffer screen = CopyOfScreen();
    const Comparison c = CompareWithFresh(screen, FreshPicture());
    EXPECT_EQ(c.unexplained + c.stubPixels, 0) << pass;
  }
  for (int pass = 6; pass < 15; ++pass) Pass();  // passes 13 and 14 one pixel right
  int16_t x = 0, y = 0;
  PlaceOnScreen(table.savedBodies[slow].position, x, y);
  EXPECT_EQ(x, 215 - 60 + 1);
  const Framebuffer screen = CopyOfScreen();
  const Comparison c = CompareWithFresh(screen, FreshPicture());
  EXPECT_EQ(c.unexplained, 0);
  EXPECT_GT(c.stubPixels, 0);
  EXPECT_EQ(c.movesWithoutStub, 0);
}

TEST_F(Scene, SelectedBodyHasWhiteRingAndVectorAndAStubInItsOwnColour) {
  AddTestBody("Sonne", kSunMass, {0, 0, 0}, {0, 0, 0}, kSunColour, 8);
  const int16_t planet = AddTestBody("Planet", 1e24, {100, 0, 0}, {0, 10, 0}, 12, 4);
  StartLoop();
  table.savedBodyCount = table.bodyCount;
  table.savedBodies[planet].position.y =
      Real(-10 * Ext(frame.viewScale));              // drawn 10 px higher before
  table.bodies[planet].force = {Real(-5e22), 0, 0};  // 50 px to the left
  view.showVectors = true;
  view.orbitLines = true;
  for (const int16_t selected : {planet, int16_t{1}}) {
    SCOPED_TRACE(selected);
    view.selectedBody = selected;
    ClearScreen();
    DrawScene();
    const uint8_t ring = selected == planet ? 15 : 12;
    EXPECT_EQ(framebuffer[239][315], 12);        // the disc's centre
    EXPECT_EQ(framebuffer[239 + 4][315], ring);  // its rim
    EXPECT_EQ(framebuffer[239][315 + 4], ring);
    EXPECT_EQ(framebuffer[239][315 - 30], ring);  // the vector
    EXPECT_EQ(framebuffer[239 - 5][315], 12);     // the stub, 2 pixels past the rim
    EXPECT_EQ(framebuffer[239 - 6][315], 12);
    EXPECT_EQ(framebuffer[239 - 7][315], 0);
  }
}

// A body appended since the last drawing (the A key) has no old picture; its slot in
// savedBodies holds whatever the slot last held, here a record on top of body 2, and
// that is not painted over.
TEST_F(Scene, BodyAddedSinceTheLastDrawingErasesNothing) {
  AddTestBody("Sonne", kSunMass, {0, 0, 0}, {}, kSunColour, 8);
  AddTestBody("Zwei", 1, {60, 0, 0}, {}, 9, 5);
  StartLoop();
  DrawScene();
  Snapshot();
  table.savedBodies[3] = table.bodies[2];
  const int16_t added = AddTestBody("Asteroid 1", 1, {-80, 40, 0}, {}, 13, 2);
  table.bodies[added].position.z = 1e12;  // in front: painted after body 2
  DrawScene();
  EXPECT_EQ(framebuffer[239][275], 9);
  EXPECT_EQ(framebuffer[279][135], 13);
}

// A body just beyond the scene's edge still shows the part of its horizon that reaches
// into the scene.
TEST_F(Scene, HorizonReachingIntoTheSceneFromBeyondItsEdgeIsDrawn) {
  AddTestBody("Sonne", kSunMass, {-215, -239, 0}, {}, kSunColour, 2);
  table.bodies[1].position.z = 1e14;  // far in front: the horizon is nearly the whole rim
  const int16_t edge = AddTestBody("Rand", 1, {430 + 5 - 215, 0, 0}, {}, 12, 6);
  view.lightHorizon = true;
  StartLoop();
  DrawScene();
  EXPECT_GT(CountColour(CopyOfScreen(), kSunColour, 429, 230, 430, 248), 0);
  // Erased again with the next drawing, once the horizons are switched off.
  Snapshot();
  view.lightHorizon = false;
  table.bodies[edge].position.y = Real(Ext(frame.viewScale) * 20);
  DrawScene();
  EXPECT_EQ(CountColour(CopyOfScreen(), kSunColour, 400, 200, 430, 280), 0);
}

struct DepthCase {
  const char* name;
  Real w1, w2, w3;
  Vec3 offsets[3];  // the three bodies' positions in pixels
  uint8_t onTop;    // the colour at the shared centre pixel
};

// Bodies 1, 2 and 3 (colours 14, 9, 12) drawn over one another: the one in front, with
// the largest rotated z, is painted last; at equal depths body 1 ends on top.
TEST_F(Scene, BodiesArePaintedBackToFront) {
  const DepthCase cases[] = {
      {"equal depths", 0, 0, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 14},
      {"equal nonzero depths", 0, 0, 0, {{0, 0, 7}, {0, 0, 7}, {0, 0, 7}}, 14},
      {"body 2 in front", 0, 0, 0, {{0, 0, 0}, {0, 0, 5}, {0, 0, -5}}, 9},
      {"body 3 in front", 0, 0, 0, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, 12},
      // Not a stable sort: body 1 goes to the front of the list first, past 2 and 3.
      {"2 and 3 level in front", 0, 0, 0, {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}}, 12},
      {"2 and 3 level behind", 0, 0, 0, {{0, 0, 9}, {0, 0, 4}, {0, 0, 4}}, 14},
      // Turned a quarter about the screen's x axis, world -y points at the viewer.
      {"turned", 0, kHalfPi, 0, {{0, 0, 0}, {0, -3, 0}, {0, 3, 0}}, 9},
      {"turned the other way", 0, -kHalfPi, 0, {{0, 0, 0}, {0, -3, 0}, {0, 3, 0}}, 12},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    view.angleW1 = view.previousAngleW1 = c.w1;
    view.angleW2 = view.previousAngleW2 = c.w2;
    view.angleW3 = view.previousAngleW3 = c.w3;
    AddTestBody("Sonne", kSunMass, c.offsets[0], {}, 14, 6);
    AddTestBody("Zwei", 1, c.offsets[1], {}, 9, 6);
    AddTestBody("Drei", 1, c.offsets[2], {}, 12, 6);
    view.selectedBody = 0;
    StartLoop();
    DrawScene();
    EXPECT_EQ(framebuffer[239][215], c.onTop);
    TearDown();
  }
}

TEST_F(Scene, OneBodyAloneIsDrawn) {
  AddTestBody("Sonne", kSunMass, {0, 0, 0}, {}, 14, 6);
  table.bodies[2] = table.bodies[1];  // a spare slot is not drawn
  table.bodies[2].colour = 9;
  table.bodies[2].position.x = Real(50 * Ext(frame.viewScale));
  StartLoop();
  DrawScene();
  EXPECT_EQ(framebuffer[239][215], 14);
  EXPECT_EQ(CountColour(CopyOfScreen(), 9), 0);
}

// Outside demo mode the scene stops at x 430; in demo mode it has the whole screen.
// Either way the drawing leaves the viewport the whole screen.
TEST_F(Scene, DrawsIntoTheSceneAreaOnlyOutsideDemoMode) {
  for (const bool demo : {false, true}) {
    SCOPED_TRACE(demo);
    SetUp();
    mode.activity = demo ? Activity::kDemo : Activity::kNormal;
    AddTestBody("Sonne", kSunMass, {220, 0, 0}, {}, 14, 6);  // at x 435
    StartLoop();
    DrawScene();
    if (demo) {
      EXPECT_GT(CountNonZero(CopyOfScreen(), 431, 0, 639, 479), 30);
    } else {
      EXPECT_EQ(CountNonZero(CopyOfScreen(), 431, 0, 639, 479), 0);
    }
    SetPixel(639, 479, 3);
    EXPECT_EQ(framebuffer[479][639], 3);
    TearDown();
  }
}

TEST_F(Scene, CentringKeepsTheSelectedBodyAtTheSceneOrigin) {
  sim.planetCount = 9;
  BuildSolarSystem();
  int16_t earth = 0;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    if (table.bodies[i].name == "Erde") earth = i;
  }
  ASSERT_GT(earth, 0);
  view.selectedBody = earth;
  view.centring = true;
  StartLoop();
  for (int pass = 0; pass < 120; ++pass) {
    Pass();
    EXPECT_EQ(drawnAt.back()[earth - 1].x, 215);
    EXPECT_EQ(drawnAt.back()[earth - 1].y, 239);
    EXPECT_EQ(framebuffer[239][215 - 7], 15);  // the white ring
    EXPECT_EQ(framebuffer[239][215 + 7], 15);
  }
  // The Earth leaves no stub; the Sun, seen from it, draws its trail a year round.
  const Framebuffer screen = CopyOfScreen();
  int sunTrail = 0, earthColourNearby = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x <= 430; ++x) {
      const double d = std::hypot(x - 215, y - 239);
      if (screen.pixels[y][x] == table.bodies[earth].colour && d > 7.5 && d < 30)
        ++earthColourNearby;
      if (screen.pixels[y][x] == kSunColour && d > 120 && d < 150) ++sunTrail;
    }
  }
  EXPECT_EQ(earthColourNearby, 0);
  EXPECT_GT(sunTrail, 100);
}

// Positions, forces and velocities that a close encounter or an absurd step can leave,
// and a body at the edge of the 16-bit plane whose stub and vector reach past it: the
// drawing stays defined, and nothing wraps round onto the screen.
TEST_F(Scene, WildStatesPutNothingStrayOnTheScreen) {
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  AddTestBody("Sonne", kSunMass, {0, 0, 0}, {0, 0, 0}, kSunColour, 8);
  // Level with the centre, moving left, so that its stub points right; its force
  // vector points 100 pixels to the right.
  const int16_t edge = AddTestBody("Rand", 1, {0, 0, 0}, {-0.4, 0, 0}, 10, 4);
  const Vec3 wild[] = {{kNaN, 0, 0}, {kInf, -kInf, 0}, {1e300, -1e300, 1e300},
                       {0, 0, kNaN}, {-kInf, 0, 0},    {5e307, 5e307, 0}};
  for (const Vec3& p : wild) {
    const int16_t i = AddTestBody("Asteroid", 1e20, {0, 0, 0}, {0, 0, 0}, 13, 2);
    table.bodies[i].position = p;
    table.bodies[i].velocity = {p.y, kNaN, p.x};
    table.bodies[i].force = {kInf, kNaN, 1e300};
  }
  view.showVectors = true;
  view.lightHorizon = true;
  view.orbitLines = true;
  for (const bool centre : {false, true}) {
    SCOPED_TRACE(centre);
    view.centring = centre;
    view.selectedBody = centre ? table.bodyCount : edge;  // centred on a body that is not a number
    table.bodies[edge].position = {Real(32766 - 215) * frame.viewScale, 0, 0};
    table.bodies[edge].force = {1e23, 0, 0};
    StartLoop();
    Snapshot();
    for (int pass = 0; pass < 5; ++pass) {
      // One pixel left each pass: the stub reaches x 32770 down to 32766.
      table.bodies[edge].position.x = Real(Ext(table.bodies[edge].position.x) - frame.viewScale);
      view.vectorKeyRead = true;
      DrawScene();
      int stray = 0;
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
          if (framebuffer[y][x] != 0 && std::hypot(x - 215, y - 239) > 30) ++stray;
        }
      }
      EXPECT_EQ(stray, 0) << pass;
      Snapshot();
    }
  }
  // The simulation spreads the bad values to every body; the passes go on regardless.
  StartLoop();
  for (int pass = 0; pass < 5; ++pass) Pass('V');
  EXPECT_EQ(CountNonZero(CopyOfScreen(), 431, 0, 639, 479), 0);
}

}  // namespace
