#include "view/light_horizon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/pixel_art.h"

namespace {

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

class LightHorizon : public GraphicsTest {
 protected:
  // The picture of one curve of radius r at (20, 20), as pixel art around it.
  std::string Curve(int16_t r, Vec3 dir) {
    ClearScreen();
    DrawLightHorizon(20, 20, r, dir, 14);
    return ScreenRegion(20 - r - 1, 20 - r - 1, 2 * r + 3, 2 * r + 3);
  }

  static int CountNonZero() {
    return static_cast<int>(std::count_if(&framebuffer[0][0],
                                          &framebuffer[0][0] + kScreenWidth * kScreenHeight,
                                          [](uint8_t c) { return c != 0; }));
  }
};

// Seen along the direction to the Sun the horizon is the whole rim: twelve sides through
// Round(5 cos t), Round(5 sin t), halves to even (2.5 -> 2 at 30 and 150 degrees). The
// first point, at 30 degrees, lies half a unit higher (5 sin 30 degrees rounds up to 3
// there) than the thirteenth sample, and the closing segment joins the two.
TEST_F(LightHorizon, FacingTheSunIsTheTwelveSidedRim) {
  const std::string rim = Picture({
      ".............",
      ".....EEE.....",
      "...EE...EE...",
      "..E.......E..",
      "..E.......E..",
      ".E.........E.",
      ".E.........E.",
      "..E........E.",
      "..E.......E..",
      "...E.....EE..",
      "...EE..EE....",
      ".....EE......",
      ".............",
  });
  for (const Real d : {1.0, -1.0, 1e30, -1e-300}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(Curve(5, {0, 0, d}), rim);
  }
}

TEST_F(LightHorizon, SunInTheScreenPlaneGivesALineAcrossItsDirection) {
  for (const Real d : {1.0, -3e20}) {
    SCOPED_TRACE(d);
    Curve(6, {d, 0, 0});  // Sun beside the body: the vertical line through its centre
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool onLine = x == 20 && y >= 14 && y <= 26;
        EXPECT_EQ(framebuffer[y][x], onLine ? 14 : 0) << x << "," << y;
      }
    }
    Curve(6, {0, d, 0});  // Sun above or below: the horizontal line
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool onLine = y == 20 && x >= 14 && x <= 26;
        EXPECT_EQ(framebuffer[y][x], onLine ? 14 : 0) << x << "," << y;
      }
    }
  }
}

// Only the near half of a tilted horizon is drawn: with the Sun to the right and in
// front, the half arc on the left of the body.
TEST_F(LightHorizon, TiltedHorizonShowsItsNearHalf) {
  const std::string leftHalf = Picture({
      "...............",
      "......EE.......",
      ".....E..EE.....",
      "....E..........",
      "...E...........",
      "...E...........",
      "..E............",
      "..E............",
      "..E............",
      "...E...........",
      "...E...........",
      "....E..........",
      ".....E.........",
      "...............",
      "...............",
  });
  EXPECT_EQ(Curve(6, {3, 0, 4}), leftHalf);
  EXPECT_EQ(Curve(6, {-3, 0, -4}), leftHalf);
  // The Sun behind on the right: the near half now lies on the right.
  EXPECT_EQ(Curve(6, {3, 0, -4}), Picture({
                                      "...............",
                                      ".......E.......",
                                      "........EE.....",
                                      "..........E....",
                                      "...........E...",
                                      "...........E...",
                                      "............E..",
                                      "............E..",
                                      "............E..",
                                      "...........E...",
                                      "...........E...",
                                      "..........E....",
                                      ".....E..EE.....",
                                      "......EE.......",
                                      "...............",
                                  }));
}

TEST_F(LightHorizon, OppositeOrScaledDirectionsGiveTheSamePicture) {
  const Vec3 dirs[] = {{1, 2, 3}, {3, 1, 1}, {-2, 5, 0.5}, {1, 1, 0}, {0, 2, -7}, {4, 0, -1}};
  for (const Vec3& d : dirs) {
    SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
    const std::string picture = Curve(9, d);
    EXPECT_NE(picture.find('E'), std::string::npos);
    EXPECT_EQ(Curve(9, {-d.x, -d.y, -d.z}), picture);
    EXPECT_EQ(Curve(9, {d.x * 1e25, d.y * 1e25, d.z * 1e25}), picture);
  }
}

TEST_F(LightHorizon, NoDirectionDrawsNothing) {
  const Vec3 dirs[] = {{0, 0, 0}, {kNaN, 1, 1}, {1, kInf, 0}, {0, 0, -kInf}};
  for (const Vec3& d : dirs) {
    Curve(9, d);
    EXPECT_EQ(CountNonZero(), 0);
  }
}

// The scene erases a horizon by drawing it again in colour 0: that must clear exactly
// the pixels of the first drawing, also where it is cut by the viewport.
TEST_F(LightHorizon, DrawingAgainInColourZeroClearsExactlyItsPixels) {
  const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 2, 3}, {-3, 1, 0.2}, {1, 1, 0}};
  const int16_t radii[] = {0, 1, 2, 7, 40};
  const ScreenPoint centres[] = {{215, 239}, {428, 10}, {0, 479}};
  for (const Vec3& d : dirs) {
    for (const int16_t r : radii) {
      for (const ScreenPoint& c : centres) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z << " r " << r << " at "
                                        << c.x << "," << c.y);
        for (auto& row : framebuffer) std::fill(std::begin(row), std::end(row), uint8_t{1});
        SetClipViewport(0, 0, 430, 479, true);
        DrawLightHorizon(c.x, c.y, r, d, 14);
        static uint8_t drawn[kScreenHeight][kScreenWidth];
        std::copy(&framebuffer[0][0], &framebuffer[0][0] + kScreenWidth * kScreenHeight,
                  &drawn[0][0]);
        DrawLightHorizon(c.x, c.y, r, d, 0);
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
          for (int x = 0; x < kScreenWidth; ++x) {
            const uint8_t expected = drawn[y][x] == 14 ? 0 : 1;
            if (x > 430 && drawn[y][x] != 1) ++wrong;  // nothing beyond the scene
            if (framebuffer[y][x] != expected) ++wrong;
          }
        }
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

// Near the edge of the 16-bit plane the curve's points lie beyond it; they must not wrap
// round onto the screen as a line across it.
TEST_F(LightHorizon, CurvesFarOffTheScreenLeaveItEmpty) {
  const ScreenPoint centres[] = {{32700, 240}, {-32700, 240}, {300, 32767}, {-32768, -32768}};
  for (const ScreenPoint& c : centres) {
    for (const Vec3& d : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 2, 3}}) {
      ClearScreen();
      DrawLightHorizon(c.x, c.y, 200, d, 14);
      EXPECT_EQ(CountNonZero(), 0) << c.x << "," << c.y;
    }
  }
  // A radius past the plane's reach still draws a defined, clipped curve.
  ClearScreen();
  DrawLightHorizon(215, 239, 32767, {1, 2, 3}, 14);
  DrawLightHorizon(215, 239, -32768, {0, 0, 1}, 14);
}

}  // namespace
