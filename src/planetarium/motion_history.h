#pragma once
// Since when each body's longitude, seen from the Earth, has grown (direct) or shrunk
// (retrograde): the run notes the moment the sign of its rate turned. A body's note is
// matched to it by its name, so that a deletion, which moves the bodies behind it down a
// slot, carries no note to another body.
#include <cstdint>

#include "base/text.h"
#include "sim/body_table.h"
#include "sim/calendar.h"

struct MotionNote {
  Text name;              // the body the note is about; empty: none yet
  int8_t direction = 0;   // +1 direct, -1 retrograde, 0 not seen yet
  bool turnSeen = false;  // the run saw the direction turn, at since
  SimDate since;          // the first moment shown with this direction

  bool operator==(const MotionNote&) const = default;
};

struct MotionHistory {
  MotionNote notes[kMaxBodies + 1]{};  // by body index, 1..16

  bool operator==(const MotionHistory&) const = default;
};

extern MotionHistory motionHistory;

// Notes every live body's direction at the shown moment (date): called once a step.
void NoteSkyMotion();

// The note of body i, after NoteSkyMotion.
const MotionNote& MotionNoteOf(int16_t i);
