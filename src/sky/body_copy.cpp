#include "sky/body_copy.h"

#include <utility>

#include "sim/symplectic_step.h"

void CopyLiveBodies(BodyCopy& copy) {
  copy.bodies = table.bodies;
  copy.count = table.bodyCount;
}

void AdvanceCopy(BodyCopy& copy, Real seconds, int32_t steps) {
  // The step works on the live table: the copy takes its place for the while.
  std::swap(table.bodies, copy.bodies);
  std::swap(table.bodyCount, copy.count);
  for (int32_t n = 0; n < steps; ++n) AdvanceSymplectic(seconds);
  std::swap(table.bodies, copy.bodies);
  std::swap(table.bodyCount, copy.count);
}
