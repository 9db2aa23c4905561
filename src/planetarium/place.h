#pragma once
// A place on the Earth, from which the sky above its horizon is seen: the word place=.
#include "base/real.h"

struct PlaceOnEarth {
  bool given = false;  // place=LAT,LON was given
  Real latitude = 0;   // degrees, north positive, -90..90
  Real longitude = 0;  // degrees, east positive, -180..180

  bool operator==(const PlaceOnEarth&) const = default;
};

extern PlaceOnEarth place;
