#pragma once
// The globals of the swept-area (Kepler) test.
#include <cstdint>

#include "base/one_based_table.h"
#include "base/real.h"
#include "screen/graphics.h"

constexpr int16_t kMaxKeplerPoints = 10000;

// The outline of the swept sector in screen points, indices 1..10000.
using KeplerPointTable = OneBasedTable<ScreenPoint, kMaxKeplerPoints>;

struct KeplerState {
  Real keplerArea = 0;              // square metres swept so far
  Real keplerTime = 0;              // seconds covered so far; 0 marks the first step
  KeplerPointTable keplerPoints{};  // the sector polygon
  int16_t keplerPointCount = 0;     // points held in keplerPoints, 0..10000

  bool operator==(const KeplerState&) const = default;
};

extern KeplerState kepler;
