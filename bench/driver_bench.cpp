// One whole pass of the main loop in demo mode (keyboard poll, recycling, centring, date,
// scene, step, memory figure) on the headless backend, beside the physics step alone.
#include <benchmark/benchmark.h>

#include "driver/main_loop.h"
#include "driver/pacing.h"
#include "driver/program_arguments.h"
#include "driver/program_state.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/input.h"
#include "sim/body_table.h"
#include "sim/gravity.h"

namespace {

// "umlaufwerk demo fps=0": four planets, the Moon and ten asteroids, sixteen bodies.
void StartDemo() {
  static char program[] = "umlaufwerk";
  static char demo[] = "demo";
  static char fast[] = "fps=0";
  static char* argv[] = {program, demo, fast, nullptr};
  ResetProgramState();
  HeadlessReset();
  ResetInput();
  ResetConsole();
  StoreProgramArguments(3, argv);
  StartUp();
}

void BM_DemoPass(benchmark::State& state) {
  StartDemo();
  for (auto _ : state) benchmark::DoNotOptimize(MainLoopPass());
  state.counters["bodies"] = table.bodyCount;
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoPass);

void BM_SimulationStepDrawingIncluded(benchmark::State& state) {
  StartDemo();
  for (auto _ : state) SimulationStep();
}
BENCHMARK(BM_SimulationStepDrawingIncluded);

void BM_PhysicsStepAlone(benchmark::State& state) {
  StartDemo();
  for (auto _ : state) IntegrationStep();
  state.counters["bodies"] = table.bodyCount;
}
BENCHMARK(BM_PhysicsStepAlone);

}  // namespace
