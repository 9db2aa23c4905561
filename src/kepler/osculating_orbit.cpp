/*
 * Turns a body's slot into the state whose orbit is described, and that state into an orbit.
 * OrbitingBodyOf finds the centre and folds the moons in, MotionComputable tells whether the
 * numbers are finite, and OsculatingOrbit takes place and velocity relative to the centre and
 * passes them to OrbitAbout. The centre is kept as a slot and read from the table again by the
 * later two, so an OrbitingBody holds only until the bodies move or change slots.
 */
#include "kepler/osculating_orbit.h"

#include <cmath>

#include "kepler/central_body.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"

namespace {

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

OrbitingBody OrbitingBodyOf(int16_t k) {
  OrbitingBody orbiting;
  if (k < 1 || k > table.bodyCount) return orbiting;
  orbiting.body = k;
  int16_t centres[kMaxBodies + 1];
  CentralBodies(centres);
  orbiting.centre = centres[k];
  orbiting.mass = table.bodies[k].mass;
  orbiting.position = table.bodies[k].position;
  orbiting.velocity = table.bodies[k].velocity;
  // The body every other goes round has no moons of its own: it stands alone.
  if (orbiting.centre == 0) return orbiting;
  // Mass-weighted sums of places and velocities, divided by the total mass at the end.
  Ext mass = table.bodies[k].mass;
  Ext px = mass * table.bodies[k].position.x, py = mass * table.bodies[k].position.y,
      pz = mass * table.bodies[k].position.z;
  Ext vx = mass * table.bodies[k].velocity.x, vy = mass * table.bodies[k].velocity.y,
      vz = mass * table.bodies[k].velocity.z;
  for (int16_t j = 1; j <= table.bodyCount; ++j) {
    // Only bodies directly about k count; a moon's own moon has another centre and is passed over.
    if (j == k || centres[j] != k) continue;
    const Body& moon = table.bodies[j];
    ++orbiting.moons;
    mass += moon.mass;
    px += Ext(moon.mass) * moon.position.x;
    py += Ext(moon.mass) * moon.position.y;
    pz += Ext(moon.mass) * moon.position.z;
    vx += Ext(moon.mass) * moon.velocity.x;
    vy += Ext(moon.mass) * moon.velocity.y;
    vz += Ext(moon.mass) * moon.velocity.z;
  }
  // Without moons the body's own values stay, spared the rounding of a multiplication and division
  // by its mass.
  if (orbiting.moons == 0 || !(mass > 0)) return orbiting;
  orbiting.mass = Real(mass);
  // Masses 3 and 1 at x = 0 and 4 sum to px = 4 over mass 4: the barycentre lies at x = 1.
  orbiting.position = {Real(px / mass), Real(py / mass), Real(pz / mass)};
  orbiting.velocity = {Real(vx / mass), Real(vy / mass), Real(vz / mass)};
  return orbiting;
}

bool MotionComputable(const OrbitingBody& orbiting) {
  if (orbiting.centre == 0) return Finite(orbiting.position) && Finite(orbiting.velocity);
  const Body& centre = table.bodies[orbiting.centre];
  return Finite(orbiting.position) && Finite(orbiting.velocity) && Finite(centre.position) &&
         Finite(centre.velocity) && std::isfinite(orbiting.mass) && std::isfinite(centre.mass);
}

TwoBodyOrbit OsculatingOrbit(const OrbitingBody& orbiting, Real dt) {
  if (orbiting.centre == 0) return TwoBodyOrbit{};
  const Body& centre = table.bodies[orbiting.centre];
  Vec3 offset, motion;
  VecSub(offset, orbiting.position, centre.position);
  VecSub(motion, orbiting.velocity, centre.velocity);
  // Both masses enter, since the motion is relative to a centre that is itself pulled.
  const Real mu = Real(Ext(sim.gravConst) * (Ext(centre.mass) + orbiting.mass));
  const Ext r =
      std::sqrt(Ext(offset.x) * offset.x + Ext(offset.y) * offset.y + Ext(offset.z) * offset.z);
  // At zero distance the pull has no direction and would divide by zero, so the velocity stays
  // unkicked.
  if (r > 0) {
    // The acceleration -mu r / |r|^3 over the lag's share of the step.
    const Ext kick = -Ext(mu) / (r * r * r) * dt * Ext(sim.velocityLag);
    motion = {Real(motion.x + kick * offset.x), Real(motion.y + kick * offset.y),
              Real(motion.z + kick * offset.z)};
  }
  return OrbitAbout(offset, motion, mu);
}
