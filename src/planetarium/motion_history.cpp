#include "planetarium/motion_history.h"

#include "sim/body_table.h"
#include "sim/ecliptic_frame.h"
#include "sky/sky_bodies.h"

namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Whether body i's longitude seen from the Earth grows (+1) or shrinks (-1) now: the sign
// of d/dt atan2(y, x) of its ecliptic offset from the Earth; 0 without an Earth, for the
// Earth itself, or when the motion is no longer a number.
int8_t LongitudeDirection(int16_t i) {
  const int16_t earth = FindSkyBodies().earth;
  if (earth == 0 || i == earth || i < 1 || i > table.bodyCount) return 0;
  const Body& e = table.bodies[earth];
  const Body& b = table.bodies[i];
  const Vec3 offset = EclipticOfScene(Minus(b.position, e.position));
  const Vec3 motion = EclipticOfScene(Minus(b.velocity, e.velocity));
  const Ext turning = Ext(offset.x) * motion.y - Ext(offset.y) * motion.x;
  if (!(turning == turning)) return 0;
  return turning < 0 ? -1 : 1;
}

}  // namespace

const LongitudeMotion& MotionOfShownBody(int16_t i) {
  const int8_t direction = LongitudeDirection(i);
  const Text name = i >= 1 && i <= table.bodyCount ? table.bodies[i].name : Text{};
  if (name != motionHistory.name || direction != motionHistory.direction) {
    motionHistory.name = name;
    motionHistory.direction = direction;
    motionHistory.motion = direction == 0 ? LongitudeMotion{} : MotionInLongitude(i);
  }
  return motionHistory.motion;
}
