// The animation's cost a step: the frame of each step of nine planets at the default pace
// (60 steps a second: two frames in three steps), its changed rectangle found, compressed
// and sent to the file, beside the step it records. Its bytes per ten seconds too.
#include <benchmark/benchmark.h>

#include "driver/main_loop.h"
#include "driver/moment.h"
#include "driver/program_state.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "export/animation_recording.h"
#include "export/export_state.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/input.h"

namespace {

void StartNinePlanets() {
  ResetProgramState();
  HeadlessReset();
  ResetInput();
  ResetConsole();
  static char program[] = "umlaufwerk";
  static char planets[] = "planet=9";
  static char fast[] = "fps=0";
  static char seed[] = "seed=1";
  static char* argv[] = {program, planets, fast, seed, nullptr};
  StartUp(ParseStartOptions(4, argv));
  HeadlessSetFileCapacity(kMostAnimationBytes);
}

// A fresh file whenever one is full: the frames go on at the same cost.
void RecordAnew() {
  HeadlessResetFiles();
  HeadlessSetFileCapacity(kMostAnimationBytes);
  ToggleAnimation(false, MomentWords().View(), 60);
}

void BM_AnimationFrameOfAStep(benchmark::State& state) {
  StartNinePlanets();
  RecordAnew();
  int64_t bytes = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!animation.recording) RecordAnew();
    // The step's drawing and physics, not recorded here: the frame alone is timed.
    animation.recording = false;
    SimulationStep();
    animation.recording = true;
    const int64_t before = animation.bytes;
    state.ResumeTiming();
    RecordAnimationStep();
    bytes += animation.bytes - before;
    ++steps;
  }
  state.counters["bytes/10 s"] = static_cast<double>(bytes) / static_cast<double>(steps) * 600;
}
BENCHMARK(BM_AnimationFrameOfAStep);

void BM_StepWithoutAnimation(benchmark::State& state) {
  StartNinePlanets();
  for (auto _ : state) SimulationStep();
}
BENCHMARK(BM_StepWithoutAnimation);

}  // namespace
