#pragma once
// Since when the shown body's longitude, seen from the Earth, has grown (direct) or shrunk
// (retrograde). Finding the last station carries a copy of the bodies back (some
// milliseconds), so it is asked only when the body or its direction changed; in between
// the direction is watched from the body's motion relative to the Earth, which costs
// nothing.
#include <cstdint>

#include "base/text.h"
#include "sky/retrograde.h"

struct MotionHistory {
  Text name;               // the body the motion was found for; empty: none yet
  int8_t direction = 0;    // +1 direct, -1 retrograde, 0 not seen from the Earth
  LongitudeMotion motion;  // found when the body or the direction changed

  bool operator==(const MotionHistory&) const = default;
};

extern MotionHistory motionHistory;

// The motion in longitude of body i now, its last station found again only when needed.
const LongitudeMotion& MotionOfShownBody(int16_t i);
