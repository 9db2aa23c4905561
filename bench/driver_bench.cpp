// One whole pass of the main loop in demo mode (keyboard poll, recycling, centring, date,
// scene, step, memory figure) on the headless backend, beside the physics step alone; a
// normal pass with each of the Kepler pages; the pass of the real sky beside the built-in
// start's, with and without the first-law page, and the real sky's start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/pacing.h"
#include "driver/program_state.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "kepler/kepler_pages.h"
#include "kepler/orbit_picture.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/input.h"
#include "screen/overlay.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/julian_day.h"
#include "sim/sky_table.h"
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

// "umlaufwerk planet=N fps=0", the built-in start (0) or the real sky of a date (1), at
// the default step of a day: the real sky may cost at most four times the built-in's.
void StartEither(int sky, char* planets) {
  static char program[] = "umlaufwerk";
  static char fast[] = "fps=0";
  static char day[] = "date=2027-01-03";
  char* argv[] = {program, planets, fast, day, nullptr};
  StartWith(sky != 0 ? 4 : 3, argv);
}

void BM_PassOfEachStart(benchmark::State& state) {
  static char fourteen[] = "planet=14";
  static char nine[] = "planet=9";
  StartEither(static_cast<int>(state.range(0)), state.range(1) == 14 ? fourteen : nine);
  for (auto _ : state) benchmark::DoNotOptimize(MainLoopPass());
  state.counters["bodies"] = table.bodyCount;
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PassOfEachStart)
    ->Args({0, 14})
    ->Args({1, 14})
    ->Args({0, 9})
    ->Args({1, 9})
    ->ArgNames({"sky", "planets"});

// "umlaufwerk date=2027-01-05 planet=9 fps=0" with the Earth selected, the legend (0) or
// the first-law page with the Earth's ellipse in the scene (1): the ellipse is traced again
// only when it has moved by a tenth of a pixel (every few weeks: the Sun's swing about the
// barycentre and the planets' pull), so the page keeps at least half the steps a second.
void StartRealSkyEarth(bool page) {
  static char program[] = "umlaufwerk";
  static char planets[] = "planet=9";
  static char fast[] = "fps=0";
  static char day[] = "date=2027-01-05";
  char* argv[] = {program, planets, fast, day, nullptr};
  StartWith(4, argv);
  view.selectedBody = 4;  // the Earth
  if (page) CarryOutCommand('K');
}

void BM_RealSkyWithFirstLawPage(benchmark::State& state) {
  StartRealSkyEarth(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(MainLoopPass());
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RealSkyWithFirstLawPage)->Arg(0)->Arg(1)->ArgName("page");

// The two side by side, in turn from the same start: 2000 passes without the page, then
// 2000 with it, each iteration; "ratio" is the time of a pass with the page over that of
// one without it (at most 1.2), measured by the clock around the passes alone.
void BM_FirstLawPageOverPass(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kPasses = 2000;
  Clock::duration spent[2] = {};
  for (auto _ : state) {
    for (int page = 0; page < 2; ++page) {
      StartRealSkyEarth(page != 0);
      const Clock::time_point start = Clock::now();
      for (int i = 0; i < kPasses; ++i) benchmark::DoNotOptimize(MainLoopPass());
      spent[page] += Clock::now() - start;
    }
  }
  const auto perPass = [&state](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() /
           (static_cast<double>(state.iterations()) * kPasses);
  };
  state.counters["without_us"] = perPass(spent[0]);
  state.counters["with_us"] = perPass(spent[1]);
  state.counters["ratio"] = perPass(spent[1]) / perPass(spent[0]);
}
BENCHMARK(BM_FirstLawPageOverPass)->Unit(benchmark::kMillisecond);

// The Earth's ellipse of that start traced anew, as when it has moved: the picture lifted
// and laid again (its 1045 pixels from some 2000 points).
void BM_FirstLawEllipseTraced(benchmark::State& state) {
  StartRealSkyEarth(true);
  MainLoopPass();
  for (auto _ : state) {
    LiftOverlay(orbitOverlay);
    ForgetOrbitPicture();
    DrawOrbitPicture();
  }
  state.counters["pixels"] = orbitOverlay.count;
}
BENCHMARK(BM_FirstLawEllipseTraced)->Unit(benchmark::kMicrosecond);

// The whole start of the real sky with fourteen planets, on an epoch of the table (0) and
// midway between two (1), as far as a start integrates.
void BM_RealSkyStart(benchmark::State& state) {
  static char program[] = "umlaufwerk";
  static char planets[] = "planet=14";
  static char day[] = "date=0000-00-00";
  const int e = kSkyEpochCount / 2;
  const double days = state.range(0) * (kSkyEpochs[e + 1] - kSkyEpochs[e]) / 2;
  const CivilDate start = GregorianDateOf(int32_t(std::lround(kSkyEpochs[e] + 0.5 + days)));
  std::snprintf(day + 5, sizeof day - 5, "%04d-%02d-%02d", int(start.year), int(start.month),
                int(start.day));
  char* argv[] = {program, planets, day, nullptr};
  for (auto _ : state) StartWith(3, argv);
}
BENCHMARK(BM_RealSkyStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepAlone(benchmark::State& state) {
  StartDemo();
  for (auto _ : state) IntegrationStep();
  state.counters["bodies"] = table.bodyCount;
}
BENCHMARK(BM_PhysicsStepAlone);

}  // namespace
