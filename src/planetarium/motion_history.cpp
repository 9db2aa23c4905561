#include "planetarium/motion_history.h"

#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"

namespace {

// Whether body i's longitude seen from the Earth grows (+1) or shrinks (-1) now, from its
// motion relative to the Earth: the sign of d/dt atan2(y, x) of the ecliptic offset; 0
// without an Earth, for the Earth itself or on the ecliptic's pole.
int8_t LongitudeDirection(int16_t i) {
  const int16_t earth = FindSkyBodies().earth;
  if (earth == 0 || i == earth) return 0;
  const Body& e = table.bodies[earth];
  const Body& b = table.bodies[i];
  const Vec3 offset = EclipticOfProgramFrame(
      {b.position.x - e.position.x, b.position.y - e.position.y, b.position.z - e.position.z});
  const Vec3 motion = EclipticOfProgramFrame(
      {b.velocity.x - e.velocity.x, b.velocity.y - e.velocity.y, b.velocity.z - e.velocity.z});
  const Ext turning = Ext(offset.x) * motion.y - Ext(offset.y) * motion.x;
  if (!(turning == turning)) return 0;
  return turning < 0 ? -1 : 1;
}

}  // namespace

void NoteSkyMotion() {
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    MotionNote& note = motionHistory.notes[i];
    const int8_t direction = LongitudeDirection(i);
    if (note.name != table.bodies[i].name) {
      note = MotionNote{};
      note.name = table.bodies[i].name;
    }
    if (direction == note.direction) continue;
    note.turnSeen = note.direction != 0 && direction != 0;
    note.direction = direction;
    note.since = date;
  }
}

const MotionNote& MotionNoteOf(int16_t i) {
  static const MotionNote kNone{};
  return i >= 1 && i <= kMaxBodies ? motionHistory.notes[i] : kNone;
}
