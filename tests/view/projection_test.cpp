#include "view/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sim/scene_frame.h"
#include "sim/sim_defaults.h"
#include "view/view_settings.h"

namespace {

constexpr Real kHalfPi = 1.5707963267948966;
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

class Projection : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFromDefaults();
    view.aspectRatio = 1;
  }
};

struct ProjectionCase {
  const char* name;
  Real w1, w2, w3;
  Vec3 p;  // pixel units
  int16_t sx, sy;
};

TEST_F(Projection, TurnsRoundsAndWrapsAsTheTableSays) {
  const ProjectionCase cases[] = {
      {"no turn", 0, 0, 0, {12, -7, 99}, 12, -7},
      {"w1 quarter, x", kHalfPi, 0, 0, {10, 0, 0}, 0, -10},
      {"w1 quarter, y", kHalfPi, 0, 0, {0, 10, 0}, 10, 0},
      {"w2 quarter, z", 0, kHalfPi, 0, {0, 0, 10}, 0, 10},
      {"w2 quarter, y", 0, kHalfPi, 0, {0, 10, 0}, 0, 0},
      {"w3 quarter, z", 0, 0, kHalfPi, {0, 0, 10}, 10, 0},
      // w1 turns x into -y, then w2 turns -y into -z: nothing is left on the screen.
      {"w1 then w2", kHalfPi, kHalfPi, 0, {10, 0, 0}, 0, 0},
      {"w1 then w3", kHalfPi, 0, kHalfPi, {0, 10, 20}, 20, 0},
      {"half to even 0.5", 0, 0, 0, {0.5, -0.5, 0}, 0, 0},
      {"half to even 1.5", 0, 0, 0, {1.5, -1.5, 0}, 2, -2},
      {"half to even 2.5", 0, 0, 0, {2.5, -2.5, 0}, 2, -2},
      {"half to even 3.5", 0, 0, 0, {3.5, -3.5, 0}, 4, -4},
      {"just above a half", 0, 0, 0, {2.5000001, -2.5000001, 0}, 3, -3},
      {"largest offsets", 0, 0, 0, {32767, -32768, 0}, 32767, -32768},
      {"low 16 bits", 0, 0, 0, {40000, -40000, 0}, -25536, 25536},
      {"low 16 bits of a large value", 0, 0, 0, {123456789012.0, -123456789012.0, 0}, 6676, -6676},
      {"huge", 0, 0, 0, {1e300, -1e300, 0}, 0, 0},
      {"largest real", 0, 0, 0, {std::numeric_limits<Real>::max(), 1, 0}, 0, 1},
      // NaN * sin 0 and inf * sin 0 are not numbers: they spread to the other axis.
      {"not a number", 0, 0, 0, {kNaN, 3, 0}, -32768, -32768},
      {"infinities", 0, 0, 0, {kInf, -kInf, 0}, -32768, -32768},
      {"infinity turned", kHalfPi, 0, 0, {kInf, 0, 0}, -32768, -32768},
      {"z not a number", 0, kHalfPi, 0, {0, 0, kNaN}, -32768, -32768},
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    view.angleW1 = c.w1;
    view.angleW2 = c.w2;
    view.angleW3 = c.w3;
    int16_t sx = 1, sy = 1;
    ProjectToScreen(c.p, sx, sy);
    EXPECT_EQ(sx, c.sx);
    EXPECT_EQ(sy, c.sy);

    // The previous angles give the same picture when they are the same angles.
    view.previousAngleW1 = c.w1;
    view.previousAngleW2 = c.w2;
    view.previousAngleW3 = c.w3;
    ProjectToScreenPrevious(c.p, sx, sy);
    EXPECT_EQ(sx, c.sx);
    EXPECT_EQ(sy, c.sy);
  }
}

TEST_F(Projection, RotatedZIsTheDepth) {
  view.angleW2 = kHalfPi;
  Vec3 v{0, 10, 0};
  RotateToView(v);
  EXPECT_NEAR(v.x, 0, 1e-12);
  EXPECT_NEAR(v.y, 0, 1e-12);
  EXPECT_EQ(v.z, -10);

  // A general turn keeps lengths.
  view.angleW1 = 0.3;
  view.angleW2 = -1.1;
  view.angleW3 = 2.0;
  Vec3 w{3, -4, 12};
  RotateToView(w);
  EXPECT_NEAR(std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z), 13, 1e-12);
}

TEST_F(Projection, AspectCorrectionIsOnYOnly) {
  view.aspectRatio = 0.75;
  int16_t sx = 0, sy = 0;
  ProjectToScreen({100, 100, 0}, sx, sy);
  EXPECT_EQ(sx, 100);
  EXPECT_EQ(sy, 75);
}

TEST_F(Projection, CurrentAndPreviousAnglesAreKeptApart) {
  view.angleW1 = kHalfPi;
  view.previousAngleW1 = 0;
  int16_t sx = 0, sy = 0;
  for (int round = 0; round < 2; ++round) {  // alternating, as the scene does
    ProjectToScreen({10, 0, 0}, sx, sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, -10);
    ProjectToScreenPrevious({10, 0, 0}, sx, sy);
    EXPECT_EQ(sx, 10);
    EXPECT_EQ(sy, 0);
  }
  view.angleW1 = -kHalfPi;  // a new angle is taken up at once
  ProjectToScreen({10, 0, 0}, sx, sy);
  EXPECT_EQ(sy, 10);
}

TEST_F(Projection, WorldPositionsReachTheScreenThroughScaleProjectionAndCentre) {
  // With no turn, (x, y, z) lands at centre + Round(x / viewScale), whatever z is.
  int16_t x = 0, y = 0;
  PlaceOnScreen({Real(Ext(frame.viewScale) * 10.5), Real(Ext(frame.viewScale) * -3.2), 1e15}, x, y);
  EXPECT_EQ(x, 215 + 10);
  EXPECT_EQ(y, 239 - 3);

  view.previousAngleW1 = kHalfPi;
  PlaceOnScreenPrevious({Real(Ext(frame.viewScale) * 10), 0, 0}, x, y);
  EXPECT_EQ(x, 215);
  EXPECT_EQ(y, 239 - 10);

  // The centre is added in 16-bit arithmetic.
  PlaceOnScreen({Real(Ext(frame.viewScale) * 32767), 0, 0}, x, y);
  EXPECT_EQ(x, static_cast<int16_t>(32767 + 215));
  PlaceOnScreen({kNaN, kInf, 0}, x, y);
  EXPECT_EQ(x, -32768 + 215);
  EXPECT_EQ(y, -32768 + 239);
}

}  // namespace
