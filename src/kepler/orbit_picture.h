#pragma once
// The first law's ellipse as it was last drawn in the scene: the screen points of every
// line, so that the picture can be painted over in colour 0 exactly as it was drawn.
#include <cstdint>

#include "screen/graphics.h"

constexpr int16_t kOrbitSegments = 96;  // the ellipse as a polygon of this many sides

struct OrbitPicture {
  bool drawn = false;                         // the picture below is on the screen
  ScreenPoint ellipse[kOrbitSegments + 1]{};  // closed: the last point is the first
  bool onScreen[kOrbitSegments + 1]{};        // within reach of the 16-bit screen arithmetic
  ScreenPoint perihelion{}, aphelion{};       // the major axis between them
  ScreenPoint sunFocus{}, emptyFocus{};       // each marked by a small cross
  bool axisOnScreen = false;

  bool operator==(const OrbitPicture&) const = default;
};

extern OrbitPicture orbitPicture;
