// The real sky's force evaluation and step on its sixteen bodies, beside the routine the
// built-in start computes its forces with (which the real sky used before it had its own).
// bench/rebound/ sets the same force beside REBOUND's where REBOUND is at hand.
#include <benchmark/benchmark.h>

#include "driver/program_state.h"
#include "platform/headless/headless.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/real_sky.h"
#include "sim/sim_settings.h"
#include "sim/sky_forces.h"
#include "sim/symplectic_step.h"

namespace {

// The real sky of 2027-01-03 with fourteen planets: the Sun, the planets, the Moon.
void StartSixteenBodySky() {
  HeadlessReset();
  SetStartValues();
  sim.planetCount = 14;
  BuildRealSky({2027, 1, 3});
}

void BM_SkyForce(benchmark::State& state) {
  StartSixteenBodySky();
  SkyBodies sky;
  LoadSkyBodies(sky, table, sim.gravConst);
  for (auto _ : state) {
    SkyAccelerations(sky);
    benchmark::DoNotOptimize(sky);
  }
  state.counters["bodies"] = sky.count;
}
BENCHMARK(BM_SkyForce);

// The built-in start's force routine on the same bodies.
void BM_BuiltInForceOnTheSky(benchmark::State& state) {
  StartSixteenBodySky();
  for (auto _ : state) {
    ComputeForces();
    benchmark::DoNotOptimize(table.bodies);
  }
  state.counters["bodies"] = table.bodyCount;
}
BENCHMARK(BM_BuiltInForceOnTheSky);

// A displayed step of a day (two substeps, eight force evaluations) forwards and back, so
// that the bodies stay where they started; time per step.
void BM_RealSkyStep(benchmark::State& state) {
  StartSixteenBodySky();
  for (auto _ : state) {
    sim.timeStep = 86400;
    SymplecticStep();
    sim.timeStep = -86400;
    SymplecticStep();
    benchmark::DoNotOptimize(table.bodies);
  }
  state.counters["bodies"] = table.bodyCount;
  state.SetItemsProcessed(2 * state.iterations());  // items = steps
}
BENCHMARK(BM_RealSkyStep);

}  // namespace
