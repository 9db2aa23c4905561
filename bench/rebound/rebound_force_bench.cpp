// The real sky's force evaluation beside REBOUND's (its basic direct summation, as its
// leapfrog integrator calls it once a step) for the same sixteen bodies, and REBOUND's
// whole leapfrog step. Built only with -DUMLAUFWERK_REBOUND_DIR (CMakeLists.txt).
#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/program_state.h"
#include "platform/headless/headless.h"
#include "sim/body_table.h"
#include "sim/real_sky.h"
#include "sim/sim_settings.h"
#include "sim/sky_forces.h"

// REBOUND's header is C: its restrict is C++'s __restrict.
#define restrict __restrict
extern "C" {
#include "rebound.h"
}
#undef restrict

namespace {

// The real sky of 2027-01-03 with fourteen planets (sixteen bodies), in both programs:
// REBOUND in SI units with the program's G, with its leapfrog integrator.
struct TwoSkies {
  SkyBodies sky;
  reb_simulation* rebound = nullptr;

  TwoSkies() {
    HeadlessReset();
    SetStartValues();
    sim.planetCount = 14;
    BuildRealSky({2027, 1, 3});
    LoadSkyBodies(sky, table, sim.gravConst);
    rebound = reb_simulation_create();
    rebound->G = sim.gravConst;
    rebound->dt = 43200;
    reb_simulation_set_integrator(rebound, "leapfrog");
    for (int i = 1; i <= table.bodyCount; ++i) {
      const Body& body = table.bodies[i];
      reb_particle p{};
      p.x = body.position.x;
      p.y = body.position.y;
      p.z = body.position.z;
      p.vx = body.velocity.x;
      p.vy = body.velocity.y;
      p.vz = body.velocity.z;
      p.m = body.mass;
      reb_simulation_add(rebound, p);
    }
  }
  ~TwoSkies() { reb_simulation_free(rebound); }
  TwoSkies(const TwoSkies&) = delete;
  TwoSkies& operator=(const TwoSkies&) = delete;
};

void BM_ReboundForce(benchmark::State& state) {
  TwoSkies skies;
  for (auto _ : state) {
    reb_simulation_update_acceleration(skies.rebound);
    benchmark::DoNotOptimize(skies.rebound->particles);
  }
  state.counters["bodies"] = double(skies.rebound->N);
}
BENCHMARK(BM_ReboundForce);

// A leapfrog step of half a day forwards and one back; time per step.
void BM_ReboundLeapfrogStep(benchmark::State& state) {
  TwoSkies skies;
  for (auto _ : state) {
    skies.rebound->dt = 43200;
    reb_simulation_steps(skies.rebound, 1);
    skies.rebound->dt = -43200;
    reb_simulation_steps(skies.rebound, 1);
    benchmark::DoNotOptimize(skies.rebound->particles);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ReboundLeapfrogStep);

// Both force evaluations interleaved, so that they see the same machine; "ratio" is the
// real sky's time over REBOUND's.
void BM_SkyForceOverRebound(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  TwoSkies skies;
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int n = 0; n < 16; ++n) {
      SkyAccelerations(skies.sky);
      benchmark::DoNotOptimize(skies.sky);
    }
    const auto t1 = Clock::now();
    for (int n = 0; n < 16; ++n) {
      reb_simulation_update_acceleration(skies.rebound);
      benchmark::DoNotOptimize(skies.rebound->particles);
    }
    const auto t2 = Clock::now();
    ours += t1 - t0;
    theirs += t2 - t1;
  }
  state.counters["ratio"] = double(ours.count()) / double(theirs.count());
  state.counters["sky_ns"] = benchmark::Counter(double(std::chrono::nanoseconds(ours).count()) / 16,
                                                benchmark::Counter::kAvgIterations);
  state.counters["rebound_ns"] = benchmark::Counter(
      double(std::chrono::nanoseconds(theirs).count()) / 16, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkyForceOverRebound);

}  // namespace
