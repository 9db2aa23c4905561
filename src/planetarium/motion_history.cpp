#include "planetarium/motion_history.h"

#include "planetarium/seen_from_earth.h"

void NoteSkyMotion() {
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    MotionNote& note = motionHistory.notes[i];
    const SeenFromEarth seen = SeenFromEarthOf(i);
    const int8_t direction = !seen.seen ? 0 : seen.longitudeRate < 0 ? -1 : 1;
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
