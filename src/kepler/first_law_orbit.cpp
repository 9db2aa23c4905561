/*
 * Keeps one orbit in a global memo and works it out again only when the body asked for or a number
 * gathered from the table and settings has changed. Each call gathers those numbers afresh before
 * comparing.
 */
#include "kepler/first_law_orbit.h"

#include <cstring>

#include "sim/sim_settings.h"

namespace {

// The numbers the orbit is made from, those of bodies beyond the count zero (compared as
// bytes, a NaN stands for itself).
FirstLawOrbitMemo::Source SourceNow(int16_t k) {
  FirstLawOrbitMemo::Source source;
  source.body = k;
  source.count = table.bodyCount;
  source.gravConst = sim.gravConst;
  source.timeStep = sim.timeStep;
  source.velocityLag = sim.velocityLag;
  for (int16_t j = 1; j <= table.bodyCount; ++j) {
    source.masses[j] = table.bodies[j].mass;
    source.positions[j] = table.bodies[j].position;
    source.velocities[j] = table.bodies[j].velocity;
  }
  return source;
}

}  // namespace

bool FirstLawOrbitMemo::operator==(const FirstLawOrbitMemo& other) const {
  return known == other.known && std::memcmp(&source, &other.source, sizeof source) == 0 &&
         orbit == other.orbit;
}

// The reference returned is to the single memo, so a later call for another body overwrites the
// orbit an earlier caller still holds.
const FirstLawOrbit& FirstLawOrbitOf(int16_t k) {
  const FirstLawOrbitMemo::Source source = SourceNow(k);
  FirstLawOrbitMemo& memo = firstLawOrbitMemo;
  if (memo.known && std::memcmp(&memo.source, &source, sizeof source) == 0) return memo.orbit;
  FirstLawOrbit orbit;
  orbit.orbiting = OrbitingBodyOf(k);
  orbit.computable = MotionComputable(orbit.orbiting);
  // With centre 0 there is nothing to go round, and the orbit keeps its defaults.
  if (orbit.computable && orbit.orbiting.centre != 0) {
    orbit.orbit = OsculatingOrbit(orbit.orbiting, sim.timeStep);
  }
  memo.known = true;
  memo.source = source;
  memo.orbit = orbit;
  return memo.orbit;
}
