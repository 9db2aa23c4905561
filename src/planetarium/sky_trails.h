#pragma once
// The paths the bodies leave on the sky seen from the Earth: for each body the directions
// of the last kTrailPoints steps, so that a picture drawn anew (another centre, another
// zoom) shows them again. A body's trail is matched to it by its name.
#include <cstdint>

#include "base/text.h"
#include "sim/body_table.h"

constexpr int16_t kTrailPoints = 1024;

struct SkyTrail {
  Text name;                        // the body the trail belongs to; empty: none
  float longitude[kTrailPoints]{};  // ecliptic, degrees, as seen from the Earth's centre
  float latitude[kTrailPoints]{};
  int16_t count = 0;  // points held, 0..kTrailPoints
  int16_t next = 0;   // the slot the next point goes to

  bool operator==(const SkyTrail&) const = default;
};

struct SkyTrails {
  SkyTrail trails[kMaxBodies + 1]{};  // by body index, 1..16

  bool operator==(const SkyTrails&) const = default;
};

extern SkyTrails skyTrails;

// Adds every live body's direction at the shown moment to its trail (a body whose slot now
// holds another name starts a new one). Returns nothing: the strip draws the new points.
void NoteSkyTrails();

// Point n (0 the oldest .. count - 1 the newest) of trail i.
void TrailPoint(int16_t i, int16_t n, Real& longitude, Real& latitude);
