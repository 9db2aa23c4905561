#pragma once
// The view's settings: the selection, the switches of the scene and its angles, and the
// copy of the angles and switches the picture now on the screen was drawn with.
#include <cstdint>

#include "base/real.h"

struct ViewSettings {
  Real aspectRatio = 0;       // xAsp / yAsp of the screen's pixels, for the projection
  int16_t sizeDivisor = 0;    // drawn body radii are divided by it (integer division)
  int16_t selectedBody = 0;   // index of the selected body
  bool centring = false;      // keep the selected body at the scene origin
  bool showVectors = false;   // draw the force vectors
  bool orbitLines = false;    // leave orbit lines behind moving bodies
  bool lightHorizon = false;  // draw the light horizons
  Real angleW1 = 0;           // view rotation angles, radians
  Real angleW2 = 0;
  Real angleW3 = 0;
  Real previousAngleW1 = 0;  // the view angles of the picture now on the screen
  Real previousAngleW2 = 0;
  Real previousAngleW3 = 0;
  bool previousLightHorizon = false;  // the light-horizon marks of the last drawing exist
  // V was read in this pass (the main loop sets it before the step): the last picture's
  // force vectors are painted over even when they are switched off now.
  bool vectorKeyRead = false;

  bool operator==(const ViewSettings&) const = default;
};

extern ViewSettings view;
