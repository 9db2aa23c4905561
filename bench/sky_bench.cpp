// The sky from the Earth: what a request for the page costs, on the real sky of 5 January
// 2027 with the nine planets and the Moon.
#include <benchmark/benchmark.h>

#include <memory>

#include "driver/program_state.h"
#include "platform/headless/headless.h"
#include "sim/real_sky.h"
#include "sim/sim_settings.h"
#include "sky/eclipses.h"
#include "sky/horizon.h"
#include "sky/retrograde.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"

namespace {

void StartSky() {
  HeadlessReset();
  SetStartValues();
  sim.planetCount = 9;
  sim.skyDate = {2027, 1, 5};
  BuildRealSky(sim.skyDate);
}

void BM_ViewFromEarth(benchmark::State& state) {
  StartSky();
  for (auto _ : state) benchmark::DoNotOptimize(ViewFromEarth(5));
}
BENCHMARK(BM_ViewFromEarth);

// The Sun: no station, so the whole 800 days back.
void BM_MotionInLongitudeWholeSearch(benchmark::State& state) {
  StartSky();
  const int16_t sun = FindSkyBodies().sun;
  for (auto _ : state) benchmark::DoNotOptimize(MotionInLongitude(sun));
}
BENCHMARK(BM_MotionInLongitudeWholeSearch)->Unit(benchmark::kMillisecond);

void BM_RiseTransitSetOfTheMoon(benchmark::State& state) {
  StartSky();
  const Place berlin{52.52, 13.40};
  const int16_t moon = FindSkyBodies().moon;
  const Ext start = TonightStartUT(UniversalOfTerrestrial(JulianDayOf(date)), berlin);
  for (auto _ : state) benchmark::DoNotOptimize(RiseTransitSetOf(moon, berlin, start));
}
BENCHMARK(BM_RiseTransitSetOfTheMoon)->Unit(benchmark::kMillisecond);

// Both eclipses from 5 January 2027: the Sun's of 6 February, the Moon's of 20 February.
void BM_NextEclipses(benchmark::State& state) {
  StartSky();
  auto search = std::make_unique<EclipseSearch>();
  for (auto _ : state) FindNextEclipses(*search);
}
BENCHMARK(BM_NextEclipses)->Unit(benchmark::kMillisecond);

// A month of the search, the slice a pass may take: the whole 20 years are 240 of them.
void BM_EclipseSearchMonth(benchmark::State& state) {
  StartSky();
  auto search = std::make_unique<EclipseSearch>();
  StartEclipseSearch(*search);
  for (auto _ : state) {
    if (!search->running) StartEclipseSearch(*search);
    search->solar = {};  // never found: the search goes on month by month
    search->lunar = {};
    ContinueEclipseSearch(*search, 30);
  }
}
BENCHMARK(BM_EclipseSearchMonth)->Unit(benchmark::kMillisecond);

}  // namespace
