// One whole pass of the main loop in demo mode (keyboard poll, recycling, centring, date,
// scene, step, memory figure) on the headless backend, beside the physics step alone; and
// a normal pass with each of the Kepler pages.
#include <benchmark/benchmark.h>

#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/pacing.h"
#include "driver/program_state.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/input.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "view/view_settings.h"

namespace {

// A fresh program started with the words, as main starts it.
void StartWith(int argc, char** argv) {
  ResetProgramState();
  HeadlessReset();
  ResetInput();
  ResetConsole();
  StartUp(ParseStartOptions(argc, argv));
}

// "umlaufwerk demo fps=0": four planets, the Moon and ten asteroids, sixteen bodies.
void StartDemo() {
  static char program[] = "umlaufwerk";
  static char demo[] = "demo";
  static char fast[] = "fps=0";
  static char* argv[] = {program, demo, fast, nullptr};
  StartWith(3, argv);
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

// "umlaufwerk planet=14 fps=0" with Mars selected, and the control panel's rectangle
// showing the legend (0), the first-law page with its ellipse in the scene (1) or the
// third-law page (2). The pages may cost at most a tenth of the pass.
void StartFourteen(int page) {
  static char program[] = "umlaufwerk";
  static char planets[] = "planet=14";
  static char fast[] = "fps=0";
  static char* argv[] = {program, planets, fast, nullptr};
  StartWith(3, argv);
  view.selectedBody = 5;
  for (int k = 0; k < page; ++k) CarryOutCommand('K');
}

void BM_PassWithPage(benchmark::State& state) {
  StartFourteen(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(MainLoopPass());
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PassWithPage)->Arg(0)->Arg(1)->Arg(2)->ArgName("page");

void BM_PhysicsStepAlone(benchmark::State& state) {
  StartDemo();
  for (auto _ : state) IntegrationStep();
  state.counters["bodies"] = table.bodyCount;
}
BENCHMARK(BM_PhysicsStepAlone);

}  // namespace
