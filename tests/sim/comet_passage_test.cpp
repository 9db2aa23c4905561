#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "kepler/osculating_orbit.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/gravity.h"
#include "sim/sim_defaults.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

namespace {

struct Passage {
  SimDate date;
  double distanceAu;
  double aBefore, aAfter, eAfter;
};

Passage Fly(double step, int16_t planets) {
  (void)0;
  StartFromDefaults();
  sim.timeStep = step;
  sim.planetCount = planets;
  sim.comet = true;
  BuildSolarSystem();
  const int16_t c = table.bodyCount;
  auto dist = [&] { return Distance(table.bodies[c].position, table.bodies[1].position); };
  auto orbitA = [&] { return OrbitAboutBodyOne(c, sim.timeStep); };
  Passage p{};
  const TwoBodyOrbit start = orbitA();
  p.aBefore = start.semiMajorAxis / units.astroUnit;
  double best = 1e300;
  const long steps = static_cast<long>(13 * 365.25 * 86400 / step);
  for (long k = 0; k < steps; ++k) {
    IntegrationStep();
    const double d = static_cast<double>(dist());
    if (step == 86400 && planets == 14 && (k % 200 == 0 || (k > 4000 && k < 4120 && k % 5 == 0))) {
      const TwoBodyOrbit o = orbitA();
      std::printf("  %d.%d.%d r=%.4f a=%.3f e=%.5f\n", date.day, date.month, date.year,
                  d / units.astroUnit, o.semiMajorAxis / units.astroUnit, o.eccentricity);
    }
    if (d < best) {
      best = d;
      p.date = date;
    }
  }
  p.distanceAu = best / units.astroUnit;
  const TwoBodyOrbit end = orbitA();
  p.aAfter = end.semiMajorAxis / units.astroUnit;
  p.eAfter = end.eccentricity;
  return p;
}

TEST(CometPassage, Measure) {
  for (double step : {86400.0}) {
    for (int16_t planets : {int16_t(14)}) {
      const Passage p = Fly(step, planets == 0 ? 1 : planets);
      std::printf("step %6.0f planets %2d: perihelion %d.%d.%d %02d:00  q=%.4f AU  a %.3f -> %.3f  e %.5f\n",
                  step, planets, p.date.day, p.date.month, p.date.year, p.date.hour, p.distanceAu,
                  p.aBefore, p.aAfter, p.eAfter);
    }
  }
}

}  // namespace
