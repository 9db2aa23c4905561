#pragma once
// The colours of the sky pictures' own lines and texts; the bodies bring theirs.
#include <cstdint>

constexpr uint8_t kDarkBlue = 1;   // the ecliptic, the horizon's circle
constexpr uint8_t kDarkCyan = 3;   // the constellations' names
constexpr uint8_t kDarkRed = 4;    // the Earth's shadow at the Moon's distance
constexpr uint8_t kLightGrey = 7;  // the scales' figures, the compass points
constexpr uint8_t kDarkGrey = 8;   // the constellations' boundaries, the Moon's dark side
