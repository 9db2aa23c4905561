#pragma once
// The globals of the swept-area (Kepler) test.
#include <cstdint>

#include "base/one_based_table.h"
#include "base/real.h"
#include "base/vector.h"
#include "kepler/period_count.h"
#include "screen/graphics.h"

constexpr int16_t kMaxKeplerPoints = 10000;
constexpr int16_t kMaxKeplerSlices = 1000;

// The outline of the swept sector in screen points, indices 1..10000.
using KeplerPointTable = OneBasedTable<ScreenPoint, kMaxKeplerPoints>;

// A slice of the sector: the steps of one stretch of equal time. It begins at the point
// where the slice before it ends (the first one at point 2, the body one step before the
// test's first step).
struct KeplerSlice {
  int16_t lastPoint = 0;  // the recorded point it ends at
  Real area = 0;          // m², swept in its steps

  bool operator==(const KeplerSlice&) const = default;
};

// Slices 1..1000; once all are begun, the last one takes every further step.
using KeplerSliceTable = OneBasedTable<KeplerSlice, kMaxKeplerSlices>;

struct KeplerState {
  int16_t keplerCentre = 0;           // the body swept about: the heaviest when F began
  Real keplerArea = 0;                // square metres swept so far
  Real keplerTime = 0;                // seconds covered so far; 0 marks the first step
  KeplerPointTable keplerPoints{};    // the sector polygon
  int16_t keplerPointCount = 0;       // points held in keplerPoints, 0..10000
  PeriodCount keplerTurn{};           // the angle the Sun-body line has turned in the test
  Vec3 keplerFirstRadius{};           // m, Sun to body one step before the first step
  int32_t keplerSliceSteps = 0;       // steps in each slice, 1 or more once the test began
  int32_t keplerSliceStepsTaken = 0;  // steps in the last slice so far
  KeplerSliceTable keplerSlices{};    // the sector in slices of equal time
  int16_t keplerSliceCount = 0;       // slices begun, 0..1000

  bool operator==(const KeplerState&) const = default;
};

extern KeplerState kepler;
