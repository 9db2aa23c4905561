#pragma once
// Where a direction on the ecliptic lies in the sky strip: longitude growing to the left
// from the strip's middle (skyPicture.centreLongitude), latitude upwards from the
// ecliptic's row, both at skyPicture.degreesPerPixel.
#include <cstdint>

#include "base/real.h"

constexpr int16_t kStripMiddleY = 239;  // the ecliptic's row in the scene area

// The longitude's distance from the middle, the short way round: -180..180 degrees.
Ext StripFromMiddle(Real longitude);

// Whether the longitude lies within the strip's width (and a margin of pixels beyond).
bool InStrip(Real longitude, int16_t margin);

int16_t StripX(Real longitude);
int16_t StripY(Real latitude);
