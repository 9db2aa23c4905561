#include "sim/sky_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/real_sky.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/symplectic_step.h"
#include "texts/catalogue.h"

namespace {

Real Length(Real x, Real y, Real z) { return std::sqrt(x * x + y * y + z * z); }

// The largest difference between the acceleration of SkyAccelerations and the one of the
// built-in start's ComputeForces (force / mass), relative to the latter, over the live
// bodies of table.
Real WorstRelativeDifference() {
  SkyBodies sky;
  LoadSkyBodies(sky, table, sim.gravConst);
  SkyAccelerations(sky);
  ComputeForces();
  Real worst = 0;
  for (int k = 0; k < sky.count; ++k) {
    const Body& body = table.bodies[k + 1];
    const Real ax = body.force.x / body.mass, ay = body.force.y / body.mass,
               az = body.force.z / body.mass;
    const Real off = Length(sky.ax[k] - ax, sky.ay[k] - ay, sky.az[k] - az);
    worst = std::fmax(worst, off / Length(ax, ay, az));
  }
  return worst;
}

void StartSky(int16_t planets, bool comet) {
  StartFromDefaults();
  sim.planetCount = planets;
  sim.comet = comet;
  BuildRealSky({2027, 1, 3});
}

// Found: at most 8.8e-16 of the acceleration. Eleven, twelve and sixteen bodies: the pair loop's
// groups of lanes end full and part full, and its last group holds the last body alone.
TEST(SkyAccelerations, AgreeWithTheBuiltInForcesToAFewUnitsInTheLastPlace) {
  const struct {
    int16_t planets;
    bool comet;
    int bodies;
  } cases[] = {{9, false, 11}, {9, true, 12}, {14, false, 16}, {14, true, 16}};
  for (const auto& c : cases) {
    StartSky(c.planets, c.comet);
    ASSERT_EQ(table.bodyCount, c.bodies);
    EXPECT_LT(WorstRelativeDifference(), 4e-15) << c.bodies << " bodies";
  }
}

// The pair loop one pair at a time (the page's, whose WebAssembly has no vector unit) gives
// every bit of the loop in lanes, also where a pair at one place or a place that is no
// number drops pairs from the lanes.
TEST(SkyAccelerations, PairByPairHasTheBitsOfTheLanes) {
  const auto same = [](const SkyBodies& a, const SkyBodies& b) {
    for (int k = 0; k < kSkySlots; ++k) {
      if (std::memcmp(&a.ax[k], &b.ax[k], sizeof(Real)) != 0 ||
          std::memcmp(&a.ay[k], &b.ay[k], sizeof(Real)) != 0 ||
          std::memcmp(&a.az[k], &b.az[k], sizeof(Real)) != 0) {
        return false;
      }
    }
    return true;
  };
  for (const int16_t planets : {1, 8, 9, 14}) {
    for (const bool comet : {false, true}) {
      StartSky(planets, comet);
      SkyBodies lanes;
      LoadSkyBodies(lanes, table, sim.gravConst);
      for (int spoilt = -1; spoilt < 2; ++spoilt) {
        if (spoilt == 0) lanes.x[2] = lanes.x[1], lanes.y[2] = lanes.y[1], lanes.z[2] = lanes.z[1];
        if (spoilt == 1) lanes.z[lanes.count - 1] = std::nan("");
        SkyBodies pairs = lanes;
        SkyAccelerationsInLanes(lanes);
        SkyAccelerationsPairByPair(pairs);
        EXPECT_TRUE(same(lanes, pairs)) << lanes.count << " bodies, spoilt " << spoilt;
      }
    }
  }
}

// Two bodies at the same place pull neither each other nor themselves, but each is pulled
// by the third; a body alone feels nothing.
TEST(SkyAccelerations, BodiesAtOnePlaceExertNothingOnEachOther) {
  StartFromDefaults();
  sim.gravConst = 6.674e-11;
  AddBody(Cp437("A"), 1e9, 1e24, 0, 9, 1);
  AddBody(Cp437("B"), 1e9, 2e24, 0, 9, 1);
  AddBody(Cp437("C"), -1e9, 3e24, 0, 9, 1);
  SkyBodies sky;
  LoadSkyBodies(sky, table, sim.gravConst);
  SkyAccelerations(sky);
  const Real pullOfC = 6.674e-11 * 3e24 / (2e9 * 2e9);
  EXPECT_NEAR(sky.ax[0], -pullOfC, 1e-15 * pullOfC);
  EXPECT_NEAR(sky.ax[1], -pullOfC, 1e-15 * pullOfC);
  EXPECT_NEAR(sky.ax[2], 6.674e-11 * 3e24 / (2e9 * 2e9), 1e-15 * pullOfC);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(std::isfinite(sky.ax[k]) && sky.ay[k] == 0 && sky.az[k] == 0) << k;
  }

  table.bodyCount = 1;
  LoadSkyBodies(sky, table, sim.gravConst);
  SkyAccelerations(sky);
  EXPECT_EQ(Length(sky.ax[0], sky.ay[0], sky.az[0]), 0);
}

// The real sky's step as it was computed before its bodies were laid out for the vector
// units: the built-in start's force, kick and drift on the body table, the same substeps.
void SubstepOnTheTable(Real h) {
  constexpr Ext kXi = 0.1786178958448091L;
  constexpr Ext kLambda = -0.2123418310626054L;
  constexpr Ext kChi = -0.06626458266981849L;
  const auto drift = [](Real dt) {
    for (int i = 1; i <= table.bodyCount; ++i) DriftBody(table.bodies[i], dt);
  };
  const auto kick = [](Real dt) {
    ComputeForces();
    for (int i = 1; i <= table.bodyCount; ++i) KickBody(table.bodies[i], dt);
  };
  drift(Real(kXi * h));
  kick(Real((1 - 2 * kLambda) / 2 * h));
  drift(Real(kChi * h));
  kick(Real(kLambda * h));
  drift(Real((1 - 2 * (kChi + kXi)) * h));
  kick(Real(kLambda * h));
  drift(Real(kChi * h));
  kick(Real((1 - 2 * kLambda) / 2 * h));
  drift(Real(kXi * h));
}

// A year of half-day substeps both ways: every body ends within 1e-12 of its distance from
// the Sun of where the table's routine puts it (found: 1.3e-13), the Moon within 1e-10 of
// its distance from the Earth (found: 2.4e-11, a centimetre).
TEST(AdvanceSymplectic, AYearLandsWhereTheBodyTablesRoutineLands) {
  StartSky(14, true);
  const BodyTables start = table;
  for (int n = 0; n < 730; ++n) SubstepOnTheTable(43200);
  const BodyTables reference = table;
  table = start;
  for (int n = 0; n < 730; ++n) AdvanceSymplectic(43200);
  for (int k = 1; k <= table.bodyCount; ++k) {
    const bool moon = table.bodies[k].name == Cp437(Say(TextName::kBodyMoon));
    const Vec3& centre = reference.bodies[moon ? 4 : 1].position;  // the Earth, the Sun
    const Vec3& p = reference.bodies[k].position;
    const Vec3& q = table.bodies[k].position;
    const Real scale =
        k == 1 ? Length(p.x, p.y, p.z) : Length(p.x - centre.x, p.y - centre.y, p.z - centre.z);
    EXPECT_LT(Length(q.x - p.x, q.y - p.y, q.z - p.z) / scale, moon ? 1e-10 : 1e-12) << k;
  }
}

}  // namespace
