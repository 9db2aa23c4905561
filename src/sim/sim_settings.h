#pragma once
// The simulation's settings: what the step and the set-up compute with.
#include <cstdint>

#include "base/real.h"

struct SimSettings {
  Real timeStep = 0;        // simulated seconds per integration step; may be 0 or negative
  Real gravConst = 0;       // gravitational constant, m^3 kg^-1 s^-2
  int16_t planetCount = 0;  // planets BuildSolarSystem creates
  bool comet = false;       // BuildSolarSystem adds Halley's comet (the word comet)

  bool operator==(const SimSettings&) const = default;
};

extern SimSettings sim;
