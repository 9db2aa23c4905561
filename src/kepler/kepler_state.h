#pragma once
// The globals of the swept-area (Kepler) test.
#include <cstdint>

#include "base/one_based_table.h"
#include "base/real.h"
#include "screen/graphics.h"

constexpr int16_t kMaxKeplerPoints = 10000;

// The outline of the swept sector in screen points, indices 1..10000.
using KeplerPointTable = OneBasedTable<ScreenPoint, kMaxKeplerPoints>;

extern bool keplerActive;              // the test is running
extern Real keplerArea;                // square metres swept so far
extern Real keplerTime;                // seconds covered so far; 0 marks the first step
extern KeplerPointTable keplerPoints;  // the sector polygon
extern int16_t keplerPointCount;       // points held in keplerPoints, 0..10000
