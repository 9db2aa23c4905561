#pragma once
// The graphs' samples, taken of the moment each step draws: every body's distance from the
// body it goes round and its speed about it, and the system's energy and angular momentum
// against their values at the start.
#include "base/real.h"

// The moment drawn, sampled where a series is due.
void SampleGraphs();

// After an integration step of dt seconds: the clock of the samples moves on.
void AdvanceGraphClock(Real dt);

// The system's total energy (kinetic and potential, J) and the size of its angular
// momentum about its centre of mass (kg m²/s), from the bodies' places and velocities.
struct SystemTotals {
  Real energy = 0;
  Real momentum = 0;
};
SystemTotals SystemTotalsNow();

// The steps between a body's samples so that its ring holds a little more than one orbit
// about its centre (two-body estimate from its place and velocity now), at the step dt; 1
// for a body on no closed orbit.
int32_t StrideForOneOrbit(int16_t body, Real dt);
