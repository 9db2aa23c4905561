/*
 * Turns the scene's offset between the Earth and a body into ecliptic angles by atan2; whatever
 * has no direction comes back as the default, with seen false.
 */
#include "planetarium/earth_directions.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/ecliptic_frame.h"

EclipticDirection DirectionFromEarth(int16_t i, int16_t earth) {
  if (earth == 0 || i == earth || i < 1 || i > table.bodyCount) return {};
  const Vec3& b = table.bodies[i].position;
  const Vec3& e = table.bodies[earth].position;
  const Vec3 offset = EclipticOfScene({b.x - e.x, b.y - e.y, b.z - e.z});
  const Ext across = std::hypot(Ext(offset.x), Ext(offset.y));
  // Two bodies at the same point have no direction.
  if (!(across > 0 || offset.z != 0)) return {};
  constexpr Ext kDegree = kPi / 180;
  Ext longitude = std::atan2(Ext(offset.y), Ext(offset.x)) / kDegree;
  // atan2 gives -180 to 180 degrees; -90 becomes 270.
  if (longitude < 0) longitude += 360;
  if (!std::isfinite(longitude)) return {};
  return {.seen = true,
          .longitude = Real(longitude),
          .latitude = Real(std::atan2(Ext(offset.z), across) / kDegree)};
}
