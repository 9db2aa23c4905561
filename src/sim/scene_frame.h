#pragma once
// Where the world lies on the screen: metres per pixel and the screen point of the world
// origin. The view projects every body with it; it is kept here, below the view, because
// the asteroids are set up in it (they come in from beyond a corner of that screen).
#include <cstdint>

#include "base/real.h"

struct SceneFrame {
  Real viewScale = 0;   // metres per pixel of the scene view (the zoom)
  int16_t centreX = 0;  // screen x of the scene origin
  int16_t centreY = 0;  // screen y of the scene origin

  bool operator==(const SceneFrame&) const = default;
};

extern SceneFrame frame;
