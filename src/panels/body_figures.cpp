#include "panels/body_figures.h"

#include <cmath>

#include "base/vector.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "view/projection.h"

namespace {

// Elevation of dz over the x-y plane in degrees, -90..90.
Real Latitude(Real dx, Real dy, Real dz) {
  const Real r = Real(std::sqrt(Ext(dx) * dx + Ext(dy) * dy));
  if (r == 0) return dz > 0 ? 90 : dz < 0 ? -90 : 0;
  return Real(std::atan(Ext(dz) / r) / kPi * 180);
}

}  // namespace

BodyFigures FiguresOf(int16_t k) {
  const Body& body = table.bodies[k];
  const Vec3& sun = table.bodies[1].position;
  const Real dx = Real(Ext(body.position.x) - sun.x);
  const Real dy = Real(Ext(body.position.y) - sun.y);
  const Real dz = Real(Ext(body.position.z) - sun.z);
  // The speed as the panel's picture sees the velocity, in the view's axes.
  Vec3 v = body.velocity;
  RotateToView(v);
  return {.longitude = Bearing(k),
          .latitude = Latitude(dx, dy, dz),
          .speed = Real(std::sqrt(Ext(v.x) * v.x + Ext(v.y) * v.y + Ext(v.z) * v.z)),
          .sunDistance = DistanceInAu(k, 1)};
}

Real DistanceInAu(int16_t i, int16_t j) {
  return Real(Distance(table.bodies[i].position, table.bodies[j].position) / units.astroUnit);
}
