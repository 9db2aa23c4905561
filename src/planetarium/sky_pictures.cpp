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
