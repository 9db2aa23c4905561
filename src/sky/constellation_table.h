#pragma once
// The committed table of the constellations (sky/constellation_table.cpp, written by
// tools/constellation_table): their names and their outlines in B1875.
#include <cstdint>

#include "sky/constellations.h"

struct ConstellationNames {
  const char* abbreviation;  // the IAU's three letters
  const char* latin;         // the IAU's name
};

// Row c - 1 is constellation c.
extern const ConstellationNames kConstellationNames[kConstellationCount];

// A corner of an outline: B1875 right ascension and declination, degrees. Between two
// corners the boundary runs along a meridian or a parallel of B1875.
struct BoundaryPoint {
  Real rightAscension;
  Real declination;
};

// Which celestial pole an outline holds: the two that go round a pole (Ursa Minor's the
// north, Octans' the south) hold it; the others none.
enum class PoleHeld : uint8_t { kNoPole, kNorthPole, kSouthPole };

// One closed outline: its corners are kBoundaryPoints[first .. first + count - 1]. Serpens
// has two, its head and its tail.
struct BoundaryOutline {
  int16_t constellation;  // 1..88
  int32_t first;
  int32_t count;
  PoleHeld pole;
};

inline constexpr int kBoundaryOutlineCount = 89;

extern const BoundaryPoint kBoundaryPoints[];
extern const int32_t kBoundaryPointCount;
extern const BoundaryOutline kBoundaryOutlines[kBoundaryOutlineCount];
