/*
 * Turns ecliptic angles into pixels by skyPicture's centre and scale, so both must be set first
 * and the scale must not be 0.
 */
#include "planetarium/strip_frame.h"

#include <cmath>

#include "planetarium/sky_pictures.h"
#include "view/screen_layout.h"

Ext StripFromMiddle(Real longitude) {
  // With the centre at 350, longitude 10 gives 20, not -340.
  return std::remainder(Ext(longitude) - skyPicture.centreLongitude, Ext(360));
}

bool InStrip(Real longitude, int16_t margin) {
  return std::fabs(StripFromMiddle(longitude) / skyPicture.degreesPerPixel) <=
         kSceneCentreX + margin;
}

int16_t StripX(Real longitude) {
  return RoundToInt16Wrapped(kSceneCentreX -
                             StripFromMiddle(longitude) / skyPicture.degreesPerPixel);
}

int16_t StripY(Real latitude) {
  return RoundToInt16Wrapped(kStripMiddleY - Ext(latitude) / skyPicture.degreesPerPixel);
}
