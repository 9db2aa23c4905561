#include "sim/sky_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "support/libnova_sky.h"

namespace {

Vec3 PositionOf(int epoch, int row) {
  const Real* p = kSkyStates[epoch][row].position;
  return {p[0], p[1], p[2]};
}

Vec3 Between(int epoch, int from, int to) {
  const Vec3 a = PositionOf(epoch, from), b = PositionOf(epoch, to);
  return {b.x - a.x, b.y - a.y, b.z - a.z};
}

struct Disagreement {
  double planets = 0;  // the largest of the planets' and Pluto's, heliocentric, degrees
  int worstRow = 0;    // the planet it belongs to
  double moon = 0;     // geocentric, degrees
};

Disagreement WithCheckSource(int epoch) {
  const double jd = kSkyEpochs[epoch];
  Disagreement d;
  for (int row = 0; row < kSkyBodyCount; ++row) {
    if (!CheckSourceHas(row) || row == kSkyRowMoon) continue;
    const double angle =
        AngleBetweenDegrees(Between(epoch, kSkyRowSun, row), CheckHeliocentricDirection(row, jd));
    if (angle > d.planets) {
      d.planets = angle;
      d.worstRow = row;
    }
  }
  d.moon = AngleBetweenDegrees(Between(epoch, kSkyRowEarth, kSkyRowMoon),
                               CheckGeocentricMoonDirection(jd));
  return d;
}

bool InsideEphemeris(int epoch) {
  return kSkyEpochs[epoch] >= kSkyEphemerisFirstDay && kSkyEpochs[epoch] <= kSkyEphemerisLastDay;
}

TEST(SkyTable, AgreesWithTheCheckSourceAtEveryEpochOfTheEphemeris) {
  int inside = 0;
  for (int e = 0; e < kSkyEpochCount; ++e) {
    if (!InsideEphemeris(e)) continue;
    ++inside;
    const Disagreement d = WithCheckSource(e);
    EXPECT_LT(d.planets, 0.001) << "epoch JD " << kSkyEpochs[e];
    EXPECT_LT(d.moon, 0.01) << "epoch JD " << kSkyEpochs[e];
  }
  EXPECT_EQ(inside, 21);  // 1960 .. 2060
}

// Outside the ephemeris the table is integrated from its ends; the figures printed here are
// the disagreement the README states for 1900-1959 and 2061-2100. The planets' bound is the
// check source's own: its Neptune is already 0.0009 degrees off DE405 in 2060.
TEST(SkyTable, StaysCloseToTheCheckSourceWhereItIsIntegrated) {
  for (int e = 0; e < kSkyEpochCount; ++e) {
    if (InsideEphemeris(e)) continue;
    const Disagreement d = WithCheckSource(e);
    std::printf("epoch JD %.1f: planets within %.1e deg (row %d the worst), the Moon %.1e deg\n",
                kSkyEpochs[e], d.planets, d.worstRow, d.moon);
    EXPECT_LT(d.planets, 0.002) << "epoch JD " << kSkyEpochs[e];
    EXPECT_LT(d.moon, 0.01) << "epoch JD " << kSkyEpochs[e];
  }
}

// The states are barycentric: the GM-weighted mean position and velocity of all bodies is
// the origin, to the little the minor planets and Halley (and DE405's three hundred asteroids,
// left out) move it. A row in the wrong frame, unit or sign shows here.
TEST(SkyTable, HasTheBarycentreAtTheOrigin) {
  double total = 0;
  for (const Real gm : kSkyGM) total += gm;
  for (int e = 0; e < kSkyEpochCount; ++e) {
    double r[3] = {}, v[3] = {};
    for (int row = 0; row < kSkyBodyCount; ++row) {
      for (int k = 0; k < 3; ++k) {
        r[k] += kSkyGM[row] * kSkyStates[e][row].position[k] / total;
        v[k] += kSkyGM[row] * kSkyStates[e][row].velocity[k] / total;
      }
    }
    EXPECT_LT(std::hypot(r[0], r[1], r[2]), 2e6) << "m, epoch JD " << kSkyEpochs[e];
    EXPECT_LT(std::hypot(v[0], v[1], v[2]), 0.02) << "m/s, epoch JD " << kSkyEpochs[e];
  }
}

// DE405's GM of the Sun is the Gaussian constant squared in its own AU: converted with any
// other AU it would be off by parts in 10^11, and with a rounded one by far more.
TEST(SkyTable, SunsGmIsTheGaussianConstantSquaredInDe405sAu) {
  const double k = 0.01720209895, au = 149597870691.0, day = 86400;
  EXPECT_NEAR(kSkyGM[kSkyRowSun] / (k * k * au * au * au / (day * day)), 1, 1e-14);
}

}  // namespace
