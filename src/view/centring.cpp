#include "base/vector.h"
#include "sim/body_table.h"
#include "view/scene.h"
#include "view/view_settings.h"

// All positions shift by the same vector, so the mutual forces stay as they are; the
// velocities are left alone.
void CentreOnSelected() {
  if (selectedBody < 1 || selectedBody > bodyCount) return;
  const Vec3 c = bodies[selectedBody].position;  // copied first: the body itself moves too
  for (int16_t i = 1; i <= bodyCount; ++i) VecSub(bodies[i].position, bodies[i].position, c);
}
