#pragma once
// The first law's ellipse as it was last drawn in the scene: the screen points of every
// line, so that the picture can be painted over in colour 0 exactly as it was drawn.
#include <cstdint>

#include "base/vector.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "view/scene.h"

constexpr int16_t kOrbitSegments = 96;  // the ellipse as a polygon of this many sides

// What a picture was made from: while none of it moves by more than a fiftieth of a pixel,
// the picture on the screen still stands for the orbit and is not made again.
struct OrbitSource {
  int16_t body = 0;
  Vec3 sun;            // m, the Sun's place, the focus
  Vec3 centre;         // m, from the Sun to the ellipse's centre
  Vec3 major, minor;   // m, the semi-axes as vectors: a P and b Q
  Real viewScale = 0;  // and the view the picture was projected in
  Real angleW1 = 0, angleW2 = 0, angleW3 = 0;
  int16_t centreX = 0, centreY = 0;

  bool operator==(const OrbitSource&) const = default;
};

struct OrbitPicture {
  bool drawn = false;                         // the picture below is on the screen
  ScreenPoint ellipse[kOrbitSegments + 1]{};  // closed: the last point is the first
  bool onScreen[kOrbitSegments + 1]{};        // within reach of the 16-bit screen arithmetic
  ScreenPoint perihelion{}, aphelion{};       // the major axis between them
  ScreenPoint sunFocus{}, emptyFocus{};       // each marked by a small cross
  bool axisOnScreen = false;
  OrbitSource source;  // what the picture was made from
  ScreenBox bounds;    // of every point above

  bool operator==(const OrbitPicture&) const = default;
};

extern OrbitPicture orbitPicture;

// The scene area was wiped: the picture is no longer on the screen and is drawn in full at
// the next step, with nothing to erase.
void ForgetOrbitPicture();
