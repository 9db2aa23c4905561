#pragma once
// The two-body orbit of a body about the body it goes round, as the simulation holds them
// now: what the first law's page and picture describe.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"
#include "kepler/two_body_orbit.h"

// Body k as its orbit is described: on its own, or with the moons that go round it (the
// Earth with the Moon) by their barycentre, which the moons' pull does not swing to and
// fro every month as it swings the body itself. The centre is the body it goes round
// (CentralBodyOf); 0 when there is none, and then the body stands alone.
struct OrbitingBody {
  int16_t body = 0;
  int16_t centre = 0;
  int16_t moons = 0;  // the bodies whose centre is body, taken in with it
  Real mass = 0;      // kg, of the body and its moons
  Vec3 position;      // m, of their barycentre
  Vec3 velocity;      // m/s

  bool operator==(const OrbitingBody&) const = default;
};

OrbitingBody OrbitingBodyOf(int16_t k);

// Whether the numbers of the orbiting body and its centre are all finite: a simulation
// whose step was far too large for the orbits throws them into infinities and NaN, and
// then there is no orbit left to compute.
bool MotionComputable(const OrbitingBody& orbiting);

// The ellipse (or open path) of the orbiting body about its centre, from their present
// places and velocities, taken at one moment: the velocity is kicked on by the centre's
// pull over the start's velocityLag (sim/sim_settings.h) of the step dt. The built-in step
// leaves it half a step behind the place: without the kick a comet's ellipse would swing by
// half its size during a one-day-step perihelion (half a step's pull is 700 m/s there). The
// real sky's velocities need none: kicked all the same, the Earth's e would read 0.025.
TwoBodyOrbit OsculatingOrbit(const OrbitingBody& orbiting, Real dt);
