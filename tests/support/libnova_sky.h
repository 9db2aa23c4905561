#pragma once
// The real sky's check source, independent of the ephemeris the table was made from:
// libnova's VSOP87 (the planets), its Pluto series and ELP 2000-82B (the Moon). Directions
// are unit vectors in the ecliptic and equinox of J2000, as sim/sky_table.h's states are.
#include "base/vector.h"

// Whether libnova has a series for the table's row (Mercury .. Pluto, the Earth, the Moon;
// not the Sun, the minor planets or Halley).
bool CheckSourceHas(int skyRow);

// The direction from the Sun to the body of a planet row (kSkyRowMercury .. kSkyRowPluto,
// kSkyRowEarth) at Julian day jd (TDB; libnova's dynamical time differs by milliseconds).
Vec3 CheckHeliocentricDirection(int skyRow, double jd);

// The distance from the Sun to the body of such a row at Julian day jd, AU.
double CheckHeliocentricDistanceAu(int skyRow, double jd);

// The direction from the Earth to the Moon at Julian day jd.
Vec3 CheckGeocentricMoonDirection(double jd);

// The angle between two directions (need not be unit vectors), degrees.
double AngleBetweenDegrees(Vec3 a, Vec3 b);
