#include "planetarium/sky_pictures.h"

#include "view/view_settings.h"

void ForgetSkyPicture() {
  skyPicture.laidOut = false;
  skyPicture.marks.count = 0;
}

void DrawSkyPicture() {
  switch (view.picture) {
    case ScenePicture::kOrbits: return;
    case ScenePicture::kSkyStrip: DrawSkyStrip(); return;
    case ScenePicture::kPlaceSky: DrawPlaceSky(); return;
  }
}
