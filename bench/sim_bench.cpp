// The simulation step against a plain loop of the same arithmetic, and the set-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "base/vector.h"
#include "driver/program_state.h"
#include "platform/headless/headless.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/gravity.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"

namespace {

void StartWithFourteenPlanets(Real step) {
  HeadlessReset();
  SetStartValues();
  sim.timeStep = step;
  sim.planetCount = 14;
  BuildSolarSystem();
}

// The same sixteen bodies in plain arrays, stepped by the same arithmetic: each named
// value rounded to Real, everything between in Ext, the calendar advanced at the end.
struct PlainSystem {
  int count;
  Real mass[kMaxBodies];
  Real px[kMaxBodies], py[kMaxBodies], pz[kMaxBodies];
  Real fx[kMaxBodies], fy[kMaxBodies], fz[kMaxBodies];
  Real vx[kMaxBodies], vy[kMaxBodies], vz[kMaxBodies];
};

PlainSystem CopyOfBodies() {
  PlainSystem s{};
  s.count = table.bodyCount;
  for (int i = 0; i < s.count; ++i) {
    const Body& b = table.bodies[i + 1];
    s.mass[i] = b.mass;
    s.px[i] = b.position.x;
    s.py[i] = b.position.y;
    s.pz[i] = b.position.z;
    s.vx[i] = b.velocity.x;
    s.vy[i] = b.velocity.y;
    s.vz[i] = b.velocity.z;
  }
  return s;
}

[[gnu::noinline, gnu::aligned(64)]] void ReferenceStep(PlainSystem& s, Real g, Real dt) {
  const int n = s.count;
  for (int i = 0; i < n; ++i) {
    Real fx = 0, fy = 0, fz = 0;
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const Real dx = Real(Ext(s.px[j]) - s.px[i]);
      const Real dy = Real(Ext(s.py[j]) - s.py[i]);
      const Real dz = Real(Ext(s.pz[j]) - s.pz[i]);
      const Real r = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy + Ext(dz) * dz));
      if (!(r > 0)) continue;
      const Real f = Real(Ext(g) * s.mass[i] / (Ext(r) * r) * s.mass[j]);
      fx = Real(fx + Ext(Real(Ext(f) * dx / r)));
      fy = Real(fy + Ext(Real(Ext(f) * dy / r)));
      fz = Real(fz + Ext(Real(Ext(f) * dz / r)));
    }
    s.fx[i] = fx;
    s.fy[i] = fy;
    s.fz[i] = fz;
  }
  for (int i = 0; i < n; ++i) {
    const Real ax = Real(Ext(s.fx[i]) / s.mass[i]);
    const Real ay = Real(Ext(s.fy[i]) / s.mass[i]);
    const Real az = Real(Ext(s.fz[i]) / s.mass[i]);
    s.vx[i] = Real(s.vx[i] + Ext(ax) * dt);
    s.vy[i] = Real(s.vy[i] + Ext(ay) * dt);
    s.vz[i] = Real(s.vz[i] + Ext(az) * dt);
  }
  for (int i = 0; i < n; ++i) {
    s.px[i] = Real(s.px[i] + Ext(s.vx[i]) * dt);
    s.py[i] = Real(s.py[i] + Ext(s.vy[i]) * dt);
    s.pz[i] = Real(s.pz[i] + Ext(s.vz[i]) * dt);
  }
  AdvanceCalendar(dt);  // the same calendar work as MoveBodies
}

// Each iteration steps a day forwards and a day back, so the system stays where it
// started however long the benchmark runs.
void ProgramStepPair() {
  sim.timeStep = 86400;
  IntegrationStep();
  sim.timeStep = -86400;
  IntegrationStep();
}

void ReferenceStepPair(PlainSystem& s, Real g) {
  ReferenceStep(s, g, 86400);
  ReferenceStep(s, g, -86400);
}

void BM_ProgramStep(benchmark::State& state) {
  StartWithFourteenPlanets(86400);
  for (auto _ : state) {
    ProgramStepPair();
    benchmark::DoNotOptimize(table.bodies);
  }
  state.SetItemsProcessed(2 * state.iterations());  // items = steps
}
BENCHMARK(BM_ProgramStep);

void BM_ReferenceStep(benchmark::State& state) {
  StartWithFourteenPlanets(86400);
  PlainSystem s = CopyOfBodies();
  const Real g = sim.gravConst;
  for (auto _ : state) {
    ReferenceStepPair(s, g);
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_ReferenceStep);

// Both, interleaved in one run so that they see the same machine; the counter "ratio"
// is the program's time over the reference's.
void BM_StepRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  StartWithFourteenPlanets(86400);
  PlainSystem s = CopyOfBodies();
  const Real g = sim.gravConst;
  Clock::duration program{}, reference{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ProgramStepPair();
    benchmark::DoNotOptimize(table.bodies);
    const auto t1 = Clock::now();
    ReferenceStepPair(s, g);
    benchmark::DoNotOptimize(s);
    const auto t2 = Clock::now();
    program += t1 - t0;
    reference += t2 - t1;
  }
  state.counters["ratio"] = double(program.count()) / double(reference.count());
  state.counters["program_ns_per_step"] = benchmark::Counter(
      double(std::chrono::nanoseconds(program).count()) / 2, benchmark::Counter::kAvgIterations);
  state.counters["reference_ns_per_step"] = benchmark::Counter(
      double(std::chrono::nanoseconds(reference).count()) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepRatio);

void BM_AdvanceCalendar(benchmark::State& state) {
  date = {1974, 12, 19, 0, 0, 0};
  for (auto _ : state) {
    AdvanceCalendar(86400);
    AdvanceCalendar(-86400);
    benchmark::DoNotOptimize(date);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_AdvanceCalendar);

// Set-up with all fourteen planets; the argument is the time step (speed=1 is 7200 s).
void BM_BuildSolarSystem(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ResetProgramState();
    HeadlessReset();
    sim.gravConst = Real(6.67L * Power(10, -11));
    sim.timeStep = Real(state.range(0));
    sim.planetCount = 14;
    state.ResumeTiming();
    BuildSolarSystem();
    benchmark::DoNotOptimize(table.bodies);
  }
}
BENCHMARK(BM_BuildSolarSystem)->Arg(86400)->Arg(7200)->Unit(benchmark::kMillisecond);

}  // namespace
