#include "sim/gravity.h"

#include <cmath>

#include "driver/settings.h"
#include "sim/body_table.h"
#include "sim/calendar.h"

// Each named quantity is rounded to Real where it is stored; everything between two
// stores is evaluated in Ext.
void ComputeForces() {
  const int count = bodyCount;
  const Real g = gravConst;
  for (int i = 1; i <= count; ++i) {
    const Real xi = bodies[i].position.x;
    const Real yi = bodies[i].position.y;
    const Real zi = bodies[i].position.z;
    const Real mi = bodies[i].mass;
    Vec3 force{0, 0, 0};
    for (int j = 1; j <= count; ++j) {
      if (j == i) continue;
      const Body& other = bodies[j];
      const Real dx = Real(Ext(other.position.x) - xi);
      const Real dy = Real(Ext(other.position.y) - yi);
      const Real dz = Real(Ext(other.position.z) - zi);
      const Real r = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy + Ext(dz) * dz));
      if (!(r > 0)) continue;
      const Real f = Real(Ext(g) * mi / (Ext(r) * r) * other.mass);
      force.x = Real(force.x + Ext(Real(Ext(f) * dx / r)));
      force.y = Real(force.y + Ext(Real(Ext(f) * dy / r)));
      force.z = Real(force.z + Ext(Real(Ext(f) * dz / r)));
    }
    bodies[i].force = force;
  }
}

void UpdateVelocities() {
  const int count = bodyCount;
  const Real dt = timeStep;
  for (int i = 1; i <= count; ++i) {
    Body& body = bodies[i];
    const Real ax = Real(Ext(body.force.x) / body.mass);
    const Real ay = Real(Ext(body.force.y) / body.mass);
    const Real az = Real(Ext(body.force.z) / body.mass);
    body.velocity.x = Real(body.velocity.x + Ext(ax) * dt);
    body.velocity.y = Real(body.velocity.y + Ext(ay) * dt);
    body.velocity.z = Real(body.velocity.z + Ext(az) * dt);
  }
}

void MoveBodies() {
  const int count = bodyCount;
  const Real dt = timeStep;
  for (int i = 1; i <= count; ++i) {
    Body& body = bodies[i];
    body.position.x = Real(body.position.x + Ext(body.velocity.x) * dt);
    body.position.y = Real(body.position.y + Ext(body.velocity.y) * dt);
    body.position.z = Real(body.position.z + Ext(body.velocity.z) * dt);
  }
  AdvanceCalendar(timeStep);
}
