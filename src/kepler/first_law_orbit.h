#pragma once
// The orbit the first law's page and its picture describe, for the bodies as they stand.
// Both ask for it every pass; it is worked out once for each state of the bodies.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"
#include "kepler/osculating_orbit.h"
#include "kepler/two_body_orbit.h"
#include "sim/body_table.h"

struct FirstLawOrbit {
  OrbitingBody orbiting;    // OrbitingBodyOf the body
  bool computable = false;  // MotionComputable(orbiting)
  TwoBodyOrbit orbit;       // OsculatingOrbit at the time step, when computable

  bool operator==(const FirstLawOrbit&) const = default;
};

// What the orbit was last worked out from: every number of the bodies it reads, and the
// simulation's constants; and that orbit.
struct FirstLawOrbitMemo {
  struct Source {  // with no padding between its numbers, compared as bytes
    int32_t body = 0, count = 0;
    Real gravConst = 0, timeStep = 0, velocityLag = 0;
    Real masses[kMaxBodies + 1]{};
    Vec3 positions[kMaxBodies + 1]{}, velocities[kMaxBodies + 1]{};
  };
  static_assert(sizeof(Source) == 8 + 3 * sizeof(Real) + (kMaxBodies + 1) * 7 * sizeof(Real));
  bool known = false;
  Source source;
  FirstLawOrbit orbit;

  bool operator==(const FirstLawOrbitMemo&) const;
};

extern FirstLawOrbitMemo firstLawOrbitMemo;

// The orbit of body k (1..bodyCount; another k gives no body) about its centre, as
// OrbitingBodyOf, MotionComputable and OsculatingOrbit give it now.
const FirstLawOrbit& FirstLawOrbitOf(int16_t k);
