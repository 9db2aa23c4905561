#pragma once
// The globals of the swept-area (Kepler) test.
#include <cassert>
#include <cstdint>

#include "sim/real.h"
#include "view/graphics.h"

constexpr int16_t kMaxKeplerPoints = 10000;

// The outline of the swept sector in screen points, indices 1..10000 (checked in debug
// builds). Data() hands the points to FillPolygon, point 1 first.
struct KeplerPointTable {
  ScreenPoint slots[kMaxKeplerPoints];

  ScreenPoint& operator[](int index) {
    assert(index >= 1 && index <= kMaxKeplerPoints);
    return slots[index - 1];
  }
  const ScreenPoint& operator[](int index) const {
    assert(index >= 1 && index <= kMaxKeplerPoints);
    return slots[index - 1];
  }
  const ScreenPoint* Data() const { return slots; }
};

extern bool keplerActive;               // the test is running
extern Real keplerArea;                 // square metres swept so far
extern Real keplerTime;                 // seconds covered so far; 0 marks the first step
extern KeplerPointTable keplerPoints;   // the sector polygon
extern int16_t keplerPointCount;        // points held in keplerPoints, 0..10000
