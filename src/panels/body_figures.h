#pragma once
// What the object panel tells of a body, worked out once for the panel and for the table
// of the present moment (export/moment_table.h).
#include <cstdint>

#include "base/real.h"

struct BodyFigures {
  Real longitude = 0;    // degrees 0..360, the bearing from the Sun (sim/solar_system.h)
  Real latitude = 0;     // degrees -90..90 above the x-y plane, seen from the Sun
  Real speed = 0;        // m/s
  Real sunDistance = 0;  // AE, from bodies[1]
};

BodyFigures FiguresOf(int16_t k);

// The distance between bodies i and j in astronomical units, as the distance list shows it.
Real DistanceInAu(int16_t i, int16_t j);
