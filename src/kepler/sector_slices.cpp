#include "kepler/sector_slices.h"

#include <algorithm>
#include <cmath>

#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

constexpr int kSlicesPerPeriod = 12;
constexpr Real kSliceWithoutPeriod = 30 * 86400;  // s

// The selected body's period about the centre the test sweeps about, as the
// periods table measured it from its last whole turn; 0 while it has none.
Real MeasuredPeriod() {
  const int16_t s = view.selectedBody;
  if (s > periods.entryCount) return 0;
  const PeriodEntry& entry = periods.entries[s];
  if (!(entry.name == table.bodies[s].name) ||
      !(entry.centreName == table.bodies[kepler.keplerCentre].name)) {
    return 0;
  }
  return std::fabs(entry.count.period);
}

}  // namespace

void StartSectorSlices() {
  const Real period = MeasuredPeriod();
  const Ext sliceTime = period > 0 ? Ext(period) / kSlicesPerPeriod : Ext(kSliceWithoutPeriod);
  // Whole steps within the slice's time, so that a period's twelve slices fit in its turn;
  // a time step of 0 never completes one.
  kepler.keplerSliceSteps =
      std::max<int32_t>(1, TruncToInt32Saturated(sliceTime / std::fabs(Ext(sim.timeStep))));
  kepler.keplerSliceStepsTaken = 0;
  kepler.keplerSliceCount = 0;
}

bool AddStepToSlices(Ext area) {
  const bool begin =
      kepler.keplerSliceCount == 0 || (kepler.keplerSliceStepsTaken >= kepler.keplerSliceSteps &&
                                       kepler.keplerSliceCount < kMaxKeplerSlices);
  if (begin) {
    ++kepler.keplerSliceCount;
    kepler.keplerSlices[kepler.keplerSliceCount] = KeplerSlice{};
    kepler.keplerSliceStepsTaken = 0;
  }
  KeplerSlice& slice = kepler.keplerSlices[kepler.keplerSliceCount];
  slice.area = Real(Ext(slice.area) + area);
  slice.lastPoint = kepler.keplerPointCount;
  if (kepler.keplerSliceStepsTaken < INT32_MAX) ++kepler.keplerSliceStepsTaken;
  return kepler.keplerSliceStepsTaken == kepler.keplerSliceSteps;
}

bool SliceComplete(int16_t k) {
  if (k < 1 || k > kepler.keplerSliceCount) return false;
  return k < kepler.keplerSliceCount || kepler.keplerSliceStepsTaken == kepler.keplerSliceSteps;
}

int16_t SliceLastPoint(int16_t k) {
  return std::min(kepler.keplerSlices[k].lastPoint, kepler.keplerPointCount);
}

int16_t SliceFirstPoint(int16_t k) {
  const int16_t first = k == 1 ? int16_t{2} : kepler.keplerSlices[k - 1].lastPoint;
  return std::min(first, SliceLastPoint(k));
}

Real SliceTime() { return Real(Ext(kepler.keplerSliceSteps) * std::fabs(Ext(sim.timeStep))); }
