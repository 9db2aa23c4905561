/*
 * Forms body k's place and velocity relative to body 1, brings the velocity up to the moment of
 * the place, and leaves the conic to OrbitAbout.
 */
#include "kepler/osculating_orbit.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/sim_settings.h"

TwoBodyOrbit OrbitAboutBodyOne(int16_t k, Real dt) {
  const Body& sun = table.bodies[1];
  const Body& body = table.bodies[k];
  Vec3 offset, motion;
  VecSub(offset, body.position, sun.position);
  VecSub(motion, body.velocity, sun.velocity);
  // The offset between two bodies accelerates with G times the sum of their masses.
  const Real mu = Real(Ext(sim.gravConst) * (Ext(sun.mass) + body.mass));
  const Ext r =
      std::sqrt(Ext(offset.x) * offset.x + Ext(offset.y) * offset.y + Ext(offset.z) * offset.z);
  // At zero distance the kick would divide by zero.
  if (r > 0) {
    // Half a step of the acceleration -mu r / |r|^3.
    const Ext halfKick = -Ext(mu) / (r * r * r) * dt / 2;
    motion = {Real(motion.x + halfKick * offset.x), Real(motion.y + halfKick * offset.y),
              Real(motion.z + halfKick * offset.z)};
  }
  return OrbitAbout(offset, motion, mu);
}
