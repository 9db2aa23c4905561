#pragma once
// Where each body stands on the sky of the Earth's centre, for drawing: its ecliptic
// longitude and latitude from the states as they are, without the light's travel time
// (Mars's light moves it by a few thousandths of a degree, far below a pixel of the sky's
// pictures) and without the constellation or the phase. Cheap enough to take for every body
// at every step; the pages take the sky's full view (sky/view_from_earth.h).
#include <cstdint>

#include "base/real.h"

struct EclipticDirection {
  bool seen = false;   // there is an Earth and the body is another one
  Real longitude = 0;  // degrees 0..360
  Real latitude = 0;   // degrees -90..90
};

// Body i from the Earth's centre whose index is earth (0: none).
EclipticDirection DirectionFromEarth(int16_t i, int16_t earth);
