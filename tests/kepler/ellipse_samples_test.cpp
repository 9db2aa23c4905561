// The ellipse's samples, turned from one to the next, against the library's sines and
// cosines at every sample of whole traces: the same pixel, the same next step.
#include "kepler/ellipse_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "base/real.h"

namespace {

constexpr SceneBounds kScene = {215, 240, 430, 479};

int32_t Rounded(double v) { return RoundToInt32Saturated(std::clamp(v, -1e6, 1e6)); }

// How far a screen point lies outside the scene, as the trace steps by it.
double Outside(double x, double y) {
  const double dx = std::max({0.0, -0.5 - x, x - (kScene.right + 0.5)});
  const double dy = std::max({0.0, -0.5 - y, y - (kScene.bottom + 0.5)});
  return std::max(dx, dy);
}

struct Ellipse {
  ScreenVector middle, major, minor;
};

// Traces the ellipse as the picture does, E from 0 to 2 pi, and checks every sample; gives
// how many samples there were.
int32_t TraceAndCheck(const Ellipse& ellipse) {
  const double speed = std::max(
      std::hypot(ellipse.major.x, ellipse.major.y) + std::hypot(ellipse.minor.x, ellipse.minor.y),
      1e-9);
  const double step = 1.0 / speed;
  EllipseSamples samples(ellipse.middle, ellipse.major, ellipse.minor, step, kScene);
  // A turned point lies within a tenth of the margin it keeps from every pixel's edge.
  const auto within = [](double middle, double major, double minor) {
    return kTurnError * (std::fabs(middle) + std::fabs(major) + std::fabs(minor) + 1);
  };
  const double withinX = within(ellipse.middle.x, ellipse.major.x, ellipse.minor.x);
  const double withinY = within(ellipse.middle.y, ellipse.major.y, ellipse.minor.y);
  const double end = 2 * std::numbers::pi;
  double e = 0;
  int32_t count = 0;
  for (; count < 1 << 20; ++count) {
    const CurvePoint point = samples.At(e);
    const ScreenVector exact = samples.Exact(e);
    const double outside = Outside(exact.x + kScene.originX, exact.y + kScene.originY);
    if (point.placed) {
      EXPECT_EQ(point.wholeX, Rounded(exact.x)) << "E " << e;
      EXPECT_EQ(point.wholeY, Rounded(exact.y)) << "E " << e;
      EXPECT_LE(outside, 1.0) << "E " << e;
      EXPECT_LE(std::fabs(point.offset.x - exact.x), withinX) << "E " << e;
      EXPECT_LE(std::fabs(point.offset.y - exact.y), withinY) << "E " << e;
    } else {
      EXPECT_EQ(BitsOf(point.offset.x), BitsOf(exact.x)) << "E " << e;
      EXPECT_EQ(BitsOf(point.offset.y), BitsOf(exact.y)) << "E " << e;
    }
    if (testing::Test::HasFailure() || !(e < end)) break;
    e = std::min(end, e + (outside > 1.0 ? outside / speed : step));
  }
  return count;
}

TEST(EllipseSamples, EveryPointRoundsAndStepsAsTheLibrarysSinesAndCosinesGive) {
  const struct {
    const char* what;
    Ellipse ellipse;
  } cases[] = {
      {"a circle about the scene's middle", {{0, 0}, {120, 0}, {0, 120}}},
      {"the Earth's, tilted", {{-1.7, 0.4}, {125.9, -3.2}, {2.9, 113.6}}},
      {"whole and half pixels", {{0.5, -0.5}, {100, 0}, {0, 50.5}}},
      {"a comet's, mostly off the scene", {{-900, 300}, {930, -280}, {40, 130}}},
      {"a needle", {{10, 10}, {200, 200}, {-0.001, 0.001}}},
      {"smaller than a pixel", {{0.3, 0.2}, {0.4, 0}, {0, 0.2}}},
      {"a point", {{3, 4}, {0, 0}, {0, 0}}},
      {"far from everything", {{1e7, -1e7}, {1e5, 0}, {0, 1e5}}},
      {"zoomed in past the scene", {{0, 0}, {4000, 0}, {0, 3000}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TraceAndCheck(c.ellipse);
  }
  // And ellipses of every size and place, in and around the scene.
  std::mt19937_64 random(20270105);
  std::uniform_real_distribution<double> place(-400, 400), angle(0, 2 * std::numbers::pi),
      size(-1, 3.3), ratio(0, 1);
  int64_t samples = 0;
  for (int i = 0; i < 3000 && !testing::Test::HasFailure(); ++i) {
    const double a = std::pow(10.0, size(random)), b = a * ratio(random), w = angle(random);
    const Ellipse ellipse = {{place(random), place(random)},
                             {a * std::cos(w), a * std::sin(w) * 0.9},
                             {-b * std::sin(w), b * std::cos(w) * 0.9}};
    SCOPED_TRACE(i);
    samples += TraceAndCheck(ellipse);
  }
  EXPECT_GT(samples, 500000);
}

// Most samples come from the turn: the library's only every kTurnsPerAnchor samples, or
// where a point lies near a pixel's edge.
TEST(EllipseSamples, TakesTheLibrarysSinesAndCosinesRarely) {
  const double speed = 250;
  EllipseSamples samples({-1.7, 0.4}, {125.9, -3.2}, {2.9, 113.6}, 1 / speed, kScene);
  int32_t count = 0;
  for (double e = 0; e < 2 * std::numbers::pi; e += 1 / speed, ++count) samples.At(e);
  EXPECT_LT(samples.exactCount, count / kTurnsPerAnchor + count / 100);
  EXPECT_GE(samples.exactCount, count / (kTurnsPerAnchor + 1));
}

}  // namespace
