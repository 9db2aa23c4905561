#pragma once
// The two-body orbit of a body about body 1 (the Sun) as the simulation holds it now.
#include <cstdint>

#include "kepler/two_body_orbit.h"

// The ellipse (or open path) of body k about body 1 from their present places and
// velocities. The integration step kicks before it drifts, so a body's stored velocity
// belongs half a step before its stored place; half a kick of the Sun's pull brings it to
// the same moment. Without that, a comet's ellipse would swing by half its size during a
// one-day-step perihelion (half a step's pull is 700 m/s there) and settle again after it.
TwoBodyOrbit OrbitAboutBodyOne(int16_t k, Real dt);
