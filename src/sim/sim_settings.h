#pragma once
// The simulation's settings: what the step and the set-up compute with.
#include <cstdint>

#include "base/real.h"
#include "sim/julian_day.h"

// The routine that carries out one displayed step of timeStep seconds and advances the
// calendar by it.
using StepRoutine = void (*)();

struct SimSettings {
  Real timeStep = 0;        // simulated seconds per integration step; may be 0 or negative
  Real gravConst = 0;       // gravitational constant, m^3 kg^-1 s^-2
  int16_t planetCount = 0;  // planets BuildSolarSystem or BuildRealSky creates
  bool comet = false;       // the set-up adds Halley's comet (the word comet)
  CivilDate skyDate{};    // the word date=: the real sky of that day; year 0 for the built-in start
  int32_t skySecond = 0;  // and of that time of day: seconds since its 0h
  // The start's integration scheme, chosen once at start: IntegrationStep (gravity.h) for
  // the built-in solar system, SymplecticStep (symplectic_step.h) for the real sky.
  StepRoutine stepRoutine = nullptr;

  bool operator==(const SimSettings&) const = default;
};

extern SimSettings sim;
