#pragma once
// The 88 constellations and their IAU boundaries (Delporte 1930), which run along the
// meridians and parallels of B1875: the committed table sky/constellation_table.cpp,
// written by tools/constellation_table from published data (its README names it).
#include <cstdint>
#include <string_view>

#include "base/real.h"
#include "base/vector.h"

inline constexpr int16_t kConstellationCount = 88;

// The constellation (1..88, in the order of its IAU abbreviation) holding a direction of
// the J2000 equator's frame; the direction is carried to B1875 for the lookup.
int16_t ConstellationOf(Vec3 equatorialJ2000);

// The constellation holding a point of B1875 right ascension and declination, degrees.
int16_t ConstellationAtB1875(Real rightAscension, Real declination);

// The IAU's three-letter abbreviation ("Ori") and Latin name ("Orion") of 1..88.
std::string_view ConstellationAbbreviation(int16_t constellation);
std::string_view ConstellationLatinName(int16_t constellation);

// The name of 1..88 in the program's language (UTF-8, the catalogue's text).
std::string_view ConstellationName(int16_t constellation);
