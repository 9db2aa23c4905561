#include "view/scene.h"
#include "screen/program_mode.h"

#include "screen/graphics.h"
#include "sim/body_table.h"
#include "view/body_picture.h"
#include "view/depth_order.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

// The scene is never cleared here: the snapshot after the drawing (savedBodies, the
// previous angles and light-horizon flag) records exactly what is on the screen, and
// each body's old picture is painted over in colour 0 just before its new one is drawn.
void DrawScene() {
  if (mode.activity != Activity::kDemo) ClipToSceneArea();  // demo mode: the whole screen

  erasures.count = 0;
  DepthOrder order;
  SortByDepth(order);
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const int16_t i = order[k];
    int16_t nx = 0, ny = 0, ox = 0, oy = 0;
    PlaceOnScreen(table.bodies[i].position, nx, ny);
    PlaceOnScreenPrevious(table.savedBodies[i].position, ox, oy);
    const bool moved = nx != ox || ny != oy;
    // A body that stays on its pixel is simply drawn over: erasing its disc first would
    // only make it flicker.
    EraseBodyPicture(i, ox, oy, moved);
    DrawBodyPicture(i, nx, ny, moved);
  }

  ClipToWholeScreen();
}
