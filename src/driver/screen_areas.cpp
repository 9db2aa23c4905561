/*
 * Paints the scene area and its separator, taking the coordinates from the screen layout.
 */
#include "driver/screen_areas.h"

#include "kepler/orbit_picture.h"
#include "planetarium/sky_pictures.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

void WipeSceneArea() {
  SetSolidFill(0);
  FillBar(0, 0, kSceneRight, kSceneBottom);
  // The wiped pixels held these pictures, so neither may count as drawn.
  ForgetOrbitPicture();
  ForgetSkyPicture();
}

void DrawSeparatorLine() {
  SetDrawColour(7);
  if (mode.activity != Activity::kDemo) DrawLine(kSeparatorX, 0, kSeparatorX, ScreenMaxY());
}
