#pragma once
// The simulation's settings: what the step and the set-up compute with.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"
#include "sim/julian_day.h"

// The routine that carries out one displayed step of timeStep seconds and advances the
// calendar by it.
using StepRoutine = void (*)();

// A vector of the scene's frame in the frame a start gives its figures in
// (sim/ecliptic_frame.h).
using FrameRoutine = Vec3 (*)(const Vec3& scene);

struct SimSettings {
  Real timeStep = 0;        // simulated seconds per integration step; may be 0 or negative
  Real gravConst = 0;       // gravitational constant, m^3 kg^-1 s^-2
  int16_t planetCount = 0;  // planets BuildSolarSystem or BuildRealSky creates
  bool comet = false;       // the set-up adds Halley's comet (the word comet)
  CivilDate skyDate{};  // the word date=: the real sky of that day; year 0 for the built-in start
  // The start's integration scheme, chosen once at start: IntegrationStep (gravity.h) for
  // the built-in solar system, SymplecticStep (symplectic_step.h) for the real sky.
  StepRoutine stepRoutine = nullptr;
  // How far the velocities that step routine leaves lag behind its places, in steps, chosen
  // with it: the built-in step kicks before it drifts, so its velocity is the one of the
  // middle of the drift, half a step before the place; the real sky's scheme ends every
  // substep with place and velocity at one moment (0). What needs the velocity of the
  // place's moment kicks it on by velocityLag * timeStep (kepler/osculating_orbit.h).
  Real velocityLag = 0;
  // The frame the start's tables and recordings give places and velocities in, chosen with
  // it: SceneFrameItself for the built-in start, EclipticOfScene (J2000) for the real sky.
  FrameRoutine figuresFrame = nullptr;

  bool operator==(const SimSettings&) const = default;
};

extern SimSettings sim;
