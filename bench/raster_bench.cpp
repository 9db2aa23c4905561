// The costs of the raster primitives at their worst sizes in the scene: the Kepler test's
// swept sector (a 10000-point spiral polygon), a body zoomed to a huge disc, and lines
// whose end points lie far off the screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/headless/headless.h"
#include "screen/graphics.h"
#include "screen/input.h"

namespace {

void OpenScene() {
  HeadlessReset();
  ResetInput();
  OpenGraphics(9, 2, "");
  SetClipViewport(0, 0, 430, 479, true);
  SetDrawColour(14);
  SetSolidFill(9);
}

// The Sun at the scene centre, then an orbit spiralling outward over 1.6 turns, so the
// sector overlaps itself.
ScreenPoint spiral[kMaxPolygonPoints];

void BuildSpiral() {
  spiral[0] = {215, 239};
  for (int i = 1; i < kMaxPolygonPoints; ++i) {
    const double angle = i * 0.001, radius = 40 + i * 0.018;
    spiral[i] = {static_cast<int16_t>(std::lround(215 + radius * std::cos(angle))),
                 static_cast<int16_t>(std::lround(239 + radius * std::sin(angle)))};
  }
}

void BM_SpiralSector10000(benchmark::State& state) {
  OpenScene();
  BuildSpiral();
  for (auto _ : state) FillPolygon(kMaxPolygonPoints, spiral);
}
BENCHMARK(BM_SpiralSector10000)->Unit(benchmark::kMicrosecond);

void BM_EllipseRadius(benchmark::State& state) {
  OpenScene();
  const auto radius = static_cast<int16_t>(state.range(0));
  for (auto _ : state) DrawFilledEllipse(215, 239, radius, radius);
}
BENCHMARK(BM_EllipseRadius)->Arg(5)->Arg(200)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_LineWithFarEnds(benchmark::State& state) {
  OpenScene();
  for (auto _ : state) DrawLine(-32768, -30000, 32767, 30000);
}
BENCHMARK(BM_LineWithFarEnds)->Unit(benchmark::kMicrosecond);

void BM_WipeSceneArea(benchmark::State& state) {
  OpenScene();
  SetSolidFill(0);
  for (auto _ : state) FillBar(0, 0, 430, 479);
}
BENCHMARK(BM_WipeSceneArea)->Unit(benchmark::kMicrosecond);

}  // namespace
