#include "view/body_at.h"
#include "screen/program_mode.h"

#include <algorithm>

#include "screen/graphics.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "view/body_picture.h"
#include "view/depth_order.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int kNearCentre = 4;  // pixels around a centre that count for a small disc

bool InSceneArea(int x, int y) {
  const int right = mode.activity == Activity::kDemo ? ScreenMaxX() : kSceneRight;
  return x >= 0 && x <= right && y >= 0 && y <= ScreenMaxY();
}

// Within reach + 1/2 of the centre: the pixels a filled disc of that radius sets.
bool Within(int centreX, int centreY, int reach, int x, int y) {
  const long dx = x - centreX, dy = y - centreY;
  const long twice = 2L * reach + 1;
  return 4 * (dx * dx + dy * dy) <= twice * twice;
}

}  // namespace

// The picture on the screen is savedBodies under the previous angles: the snapshot after
// the last drawing. It was painted back to front, so the search goes front to back: first
// for a disc as drawn, then, for a point on no disc, for a centre a few pixels away.
int16_t BodyAt(int16_t x, int16_t y) {
  if (!InSceneArea(x, y)) return 0;
  const int16_t count = std::min(table.savedBodyCount, table.bodyCount);
  DepthOrder order;
  SortPictureByDepth(order, count);
  for (const bool nearCentre : {false, true}) {
    for (int16_t k = count; k >= 1; --k) {
      const int16_t i = order[k];
      int16_t cx = 0, cy = 0;
      PlaceOnScreenPrevious(table.savedBodies[i].position, cx, cy);
      const int r = DrawnRadius(table.savedBodies[i]);
      if (Within(cx, cy, nearCentre ? std::max(r, kNearCentre) : r, x, y)) return i;
    }
  }
  return 0;
}
