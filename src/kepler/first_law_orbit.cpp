#include "kepler/first_law_orbit.h"

#include <cstring>

#include "sim/sim_settings.h"

namespace {

bool Same(Real a, Real b) { return BitsOf(a) == BitsOf(b); }
bool Same(const Vec3& a, const Vec3& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// Whether the numbers the orbit is made from are those of the source, bit for bit (a NaN
// stands for itself): the bodies' come first, as they change every step.
bool MadeFrom(const FirstLawOrbitMemo::Source& source, int16_t k) {
  if (source.count != table.bodyCount) return false;
  for (int16_t j = 1; j <= table.bodyCount; ++j) {
    const Body& body = table.bodies[j];
    if (!Same(source.positions[j], body.position) || !Same(source.velocities[j], body.velocity) ||
        !Same(source.masses[j], body.mass)) {
      return false;
    }
  }
  return source.body == k && Same(source.gravConst, sim.gravConst) &&
         Same(source.timeStep, sim.timeStep) && Same(source.velocityLag, sim.velocityLag);
}

// The numbers the orbit is made from, those of bodies beyond the count zero.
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

const FirstLawOrbit& FirstLawOrbitOf(int16_t k) {
  FirstLawOrbitMemo& memo = firstLawOrbitMemo;
  if (memo.known && MadeFrom(memo.source, k)) return memo.orbit;
  FirstLawOrbit orbit;
  orbit.orbiting = OrbitingBodyOf(k);
  orbit.computable = MotionComputable(orbit.orbiting);
  if (orbit.computable && orbit.orbiting.centre != 0) {
    orbit.orbit = OsculatingOrbit(orbit.orbiting, sim.timeStep);
  }
  memo.known = true;
  memo.source = SourceNow(k);
  memo.orbit = orbit;
  return memo.orbit;
}
