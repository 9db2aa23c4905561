/*
 * Passes drawing and hit tests on to the picture that mode.scene names.
 */
#include "planetarium/sky_pictures.h"

#include "screen/program_mode.h"

void ForgetSkyPicture() {
  skyPicture.laidOut = false;
  skyPicture.marks.count = 0;
}

void DrawSkyPicture() {
  if (mode.scene == ScenePicture::kSkyStrip) DrawSkyStrip();
  if (mode.scene == ScenePicture::kPlaceSky) DrawPlaceSky();
}

int16_t SkyBodyAt(int16_t x, int16_t y) {
  // Before the first layout the strip's scale is still 0, and its positions divide by it.
  if (mode.scene == ScenePicture::kSkyStrip && skyPicture.laidOut) return StripBodyAt(x, y);
  if (mode.scene == ScenePicture::kPlaceSky && skyPicture.laidOut) return PlaceSkyBodyAt(x, y);
  return 0;
}
