#include "base/vector.h"
#include "sim/body_table.h"
#include "view/scene.h"
#include "view/view_settings.h"

// All positions shift by the same vector, so the mutual forces stay as they are; the
// velocities are left alone.
void CentreOnSelected() {
  if (view.selectedBody < 1 || view.selectedBody > table.bodyCount) return;
  const Vec3 c =
      table.bodies[view.selectedBody].position;  // copied first: the body itself moves too
  for (int16_t i = 1; i <= table.bodyCount; ++i)
    VecSub(table.bodies[i].position, table.bodies[i].position, c);
  VecSub(view.centringMoved, view.centringMoved, c);  // which a link names once Z is off
}
