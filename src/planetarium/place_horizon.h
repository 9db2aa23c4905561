#pragma once
// Where a body stands above the place's horizon at the shown moment.
#include <cstdint>

#include "base/real.h"

struct AboveHorizon {
  bool seen = false;  // the body is seen from the Earth
  Real altitude = 0;  // apparent, with the refraction and the place's parallax, degrees
  Real azimuth = 0;   // from north through east, degrees 0..360
};

// Body i from the place (place.h) now.
AboveHorizon AboveHorizonOf(int16_t i);

// A direction of the J2000 equator (right ascension in hours, declination in degrees)
// from the place now, without refraction or parallax.
AboveHorizon HorizonOfDirection(Real rightAscension, Real declination);
