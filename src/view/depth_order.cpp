/*
 * Both entry points list the bodies by descending index, rotate copies of their positions and hand
 * the depths to one exchange sort. One reads live bodies and current angles, the other saved
 * bodies and previous angles.
 */
#include "view/depth_order.h"

#include "base/vector.h"
#include "view/projection.h"

namespace {

void SortDepths(DepthOrder& order, int16_t count, const OneBasedTable<Real, kMaxBodies>& depth) {
  // A depth that is not a number compares false and stays where it is.
  for (int16_t k = 1; k < count; ++k) {
    for (int16_t m = static_cast<int16_t>(k + 1); m <= count; ++m) {
      // Depths are looked up by body index, so swapping order entries leaves them valid: depths 5,
      // 2, 9 turn 3, 2, 1 into 2, 1, 3.
      if (depth[order[m]] < depth[order[k]]) {
        const int16_t swap = order[k];
        order[k] = order[m];
        order[m] = swap;
      }
    }
  }
}

}  // namespace

void SortByDepth(DepthOrder& order) {
  const int16_t count = table.bodyCount;
  OneBasedTable<Real, kMaxBodies> depth;
  for (int16_t k = 1; k <= count; ++k) {
    order[k] = static_cast<int16_t>(count - k + 1);
    Vec3 p = table.bodies[k].position;  // metres: only the order matters
    RotateToView(p);
    depth[k] = p.z;
  }
  SortDepths(order, count, depth);
}

void SortPictureByDepth(DepthOrder& order, int16_t count) {
  OneBasedTable<Real, kMaxBodies> depth;
  for (int16_t k = 1; k <= count; ++k) {
    order[k] = static_cast<int16_t>(count - k + 1);
    Vec3 p = table.savedBodies[k].position;
    RotateToViewPrevious(p);
    depth[k] = p.z;
  }
  SortDepths(order, count, depth);
}
