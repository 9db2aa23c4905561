#include <cmath>

#include "base/real.h"
#include "base/vector.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "view/body_picture.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/view_settings.h"

namespace {

Real DistanceToFirst(const Body& body) {
  return Real(Distance(table.bodies[1].position, body.position));
}

}  // namespace

// The demo keeps its asteroids in view: one that has drifted farther than 500 pixels
// from body 1 is replaced by a new one coming in from a corner.
void RecycleAsteroids() {
  if (mode.activity != Activity::kDemo) return;
  const Real limit = Real(Ext(Power(10, 11)) * 5.0 * (Ext(frame.viewScale) / Power(10, 9)));
  const int16_t n = table.bodyCount;
  for (int16_t i = 2; i <= n && i <= table.bodyCount; ++i) {
    const Real d = DistanceToFirst(table.bodies[i]);
    // A distance that is not a number (a body flung to infinity) counts as beyond.
    if (d <= limit || !IsAsteroidName(table.bodies[i].name)) continue;
    int16_t ox = 0, oy = 0;
    PlaceOnScreenPrevious(table.savedBodies[i].position, ox, oy);
    EraseBodyPicture(i, ox, oy, true);
    RemoveBody(i);
    AddAsteroid();
    // The body that moved down into slot i waits for the next pass.
  }
}
