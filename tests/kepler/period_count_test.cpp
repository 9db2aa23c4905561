#include "kepler/period_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sim/comet.h"  // SolveKeplerEquation

namespace {

constexpr double kPiD = std::numbers::pi;

// A body on a circle of radius r in a tilted plane, turning by theta per step of dt.
Vec3 OnCircle(double r, double phase) {
  const double tilt = 0.4;
  return {r * std::cos(phase), r * std::sin(phase) * std::cos(tilt),
          r * std::sin(phase) * std::sin(tilt)};
}

TEST(PeriodCount, UniformCircleGivesTheExactPeriodAndRadius) {
  const struct {
    double theta;  // radians per step; negative: the other way round
    double phase;  // where the count starts
    double dt;     // seconds per step; negative: time runs backwards
  } cases[] = {{2 * kPiD / 365.25, 0, 86400},
               {0.3, 1.0, 86400},
               {-0.3, 2.5, 86400},
               {7 * kPiD / 180, -3, 86400},
               {3.0, 0.2, 86400},
               {0.3, 1.0, -86400},
               {-0.3, 2.5, -3600},
               {3.0, 0.2, -86400}};
  for (const auto& c : cases) {
    const double dt = c.dt;
    const double r = 1.5e11;
    PeriodCount count = StartPeriodCount(OnCircle(r, c.phase));
    const double period = 2 * kPiD / std::fabs(c.theta) * std::fabs(dt);  // a duration
    const int steps = static_cast<int>(3.5 * 2 * kPiD / std::fabs(c.theta));
    for (int k = 1; k <= steps; ++k) {
      AdvancePeriodCount(count, OnCircle(r, c.phase + k * c.theta), dt);
      if (k * std::fabs(c.theta) < 2 * kPiD) {
        EXPECT_EQ(count.turns, 0) << k;
        EXPECT_NEAR(FirstTurnFraction(count), k * std::fabs(c.theta) / (2 * kPiD), 1e-9);
      }
    }
    SCOPED_TRACE(testing::Message() << c.theta << " per " << c.dt << " s");
    EXPECT_EQ(count.turns, 3);
    EXPECT_NEAR(count.period / period, 1, 1e-9);
    EXPECT_NEAR(count.semiMajorAxis / r, 1, 1e-12);
    EXPECT_EQ(FirstTurnFraction(count), 1);
  }
}

// Kepler motion sampled at equal times: the time between crossings of the start direction
// is the period, and half the sum of the closest and farthest samples approaches a.
TEST(PeriodCount, KeplerEllipseSampledAtEqualTimes) {
  const struct {
    double e;
    int stepsPerTurn;
    double startAnomaly;
  } cases[] = {{0.2056, 96, 0}, {0.2056, 96, 2.0}, {0.0167, 365, 4.5}, {0.6, 1000, 1.0}};
  for (const auto& c : cases) {
    const double a = 5.8e10;
    const double period = 96 * 86400.0;
    const double dt = period / c.stepsPerTurn;
    auto place = [&](double t) {
      const double m = c.startAnomaly + 2 * kPiD * t / period;
      const double ea = SolveKeplerEquation(m, c.e);
      return Vec3{a * (std::cos(ea) - c.e), a * std::sqrt(1 - c.e * c.e) * std::sin(ea), 0};
    };
    PeriodCount count = StartPeriodCount(place(0));
    for (int k = 1; k <= 2 * c.stepsPerTurn + 3; ++k) AdvancePeriodCount(count, place(k * dt), dt);
    SCOPED_TRACE(c.e);
    EXPECT_EQ(count.turns, 2);
    // Linear interpolation of the angle within a step misses by a small part of a step.
    EXPECT_NEAR(count.period / period, 1, 0.02 / c.stepsPerTurn);
    // A sample lies within half a step of each apsis, where the distance changes only to
    // second order.
    EXPECT_NEAR(count.semiMajorAxis / a, 1, 2.0 / (c.stepsPerTurn * c.stepsPerTurn));
  }
}

// A body that stops and goes back un-turns: no turn is counted for its way back and forth.
TEST(PeriodCount, GoingBackUnturns) {
  const double r = 1e11;
  PeriodCount count = StartPeriodCount(OnCircle(r, 0));
  for (int k = 1; k <= 30; ++k) AdvancePeriodCount(count, OnCircle(r, k * 0.1), 100);
  EXPECT_NEAR(FirstTurnFraction(count), 3 / (2 * kPiD), 1e-12);
  for (int k = 29; k >= -20; --k) AdvancePeriodCount(count, OnCircle(r, k * 0.1), -100);
  EXPECT_NEAR(FirstTurnFraction(count), -2 / (2 * kPiD), 1e-12);
  EXPECT_EQ(count.turns, 0);
  EXPECT_NEAR(count.time, -2000, 1e-9);  // 30 steps forward, 50 back
}

// The Moon goes round 2500 times a second at full speed: a count far past 32767 turns
// goes on counting, each step returning.
TEST(PeriodCount, FortyThousandTurnsAreCountedAsFortyThousand) {
  const double r = 3.844e8;
  const double theta = 2 * kPiD / 28.2;
  const double dt = 86400;
  PeriodCount count = StartPeriodCount(OnCircle(r, 0));
  const long steps = std::lround(40000 * 28.2) + 1;
  for (long k = 1; k <= steps; ++k) AdvancePeriodCount(count, OnCircle(r, k * theta), dt);
  EXPECT_EQ(count.turns, 40000);
  EXPECT_NEAR(count.period / (28.2 * dt), 1, 1e-6);
  EXPECT_NEAR(count.semiMajorAxis / r, 1, 1e-9);
}

}  // namespace
