#include "sim/gravity.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"

// Each named quantity is rounded to Real where it is stored; everything between two
// stores is evaluated in Ext.
//
// The pair loop is x87 code in which every rounding is a store and a reload. Two things
// each made it 1.7x slower on our AMD EPYC build machine: packing the x and y sums into
// one SSE register (which chains them through memory on every pair), and an unlucky
// placement of the loop in memory. Hence no SLP packing for this file (CMakeLists.txt),
// and a fixed 64-byte alignment, so that the speed does not change with whatever the
// linker puts before it.
[[gnu::aligned(64)]] void ComputeForces() {
  const int count = table.bodyCount;
  const Real g = sim.gravConst;
  for (int i = 1; i <= count; ++i) {
    const Real xi = table.bodies[i].position.x;
    const Real yi = table.bodies[i].position.y;
    const Real zi = table.bodies[i].position.z;
    const Real mi = table.bodies[i].mass;
    Real fx = 0, fy = 0, fz = 0;
    for (int j = 1; j <= count; ++j) {
      if (j == i) continue;
      const Body& other = table.bodies[j];
      const Real dx = Real(Ext(other.position.x) - xi);
      const Real dy = Real(Ext(other.position.y) - yi);
      const Real dz = Real(Ext(other.position.z) - zi);
      const Real r = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy + Ext(dz) * dz));
      if (!(r > 0)) continue;
      const Real f = Real(Ext(g) * mi / (Ext(r) * r) * other.mass);
      fx = Real(fx + Ext(Real(Ext(f) * dx / r)));
      fy = Real(fy + Ext(Real(Ext(f) * dy / r)));
      fz = Real(fz + Ext(Real(Ext(f) * dz / r)));
    }
    table.bodies[i].force = {fx, fy, fz};
  }
}

void KickBody(Body& body, Real dt) {
  // All three accelerations are formed before the velocity changes.
  const Real ax = Real(Ext(body.force.x) / body.mass);
  const Real ay = Real(Ext(body.force.y) / body.mass);
  const Real az = Real(Ext(body.force.z) / body.mass);
  body.velocity.x = Real(body.velocity.x + Ext(ax) * dt);
  body.velocity.y = Real(body.velocity.y + Ext(ay) * dt);
  body.velocity.z = Real(body.velocity.z + Ext(az) * dt);
}

void DriftBody(Body& body, Real dt) {
  body.position.x = Real(body.position.x + Ext(body.velocity.x) * dt);
  body.position.y = Real(body.position.y + Ext(body.velocity.y) * dt);
  body.position.z = Real(body.position.z + Ext(body.velocity.z) * dt);
}

void UpdateVelocities() {
  const int count = table.bodyCount;
  const Real dt = sim.timeStep;
  for (int i = 1; i <= count; ++i) KickBody(table.bodies[i], dt);
}

void IntegrationStep() {
  ComputeForces();
  UpdateVelocities();
  MoveBodies();
}

void MoveBodies() {
  const int count = table.bodyCount;
  const Real dt = sim.timeStep;
  for (int i = 1; i <= count; ++i) DriftBody(table.bodies[i], dt);
  AdvanceCalendar(sim.timeStep);
}
