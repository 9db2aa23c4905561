/*
 * Adds and removes bodies in the shared table, keeping the live ones contiguous from index 1, and
 * checks their motion.
 */
#include "sim/body_table.h"

#include <cmath>

void AddBody(const Text& name, Real x, Real mass, Real v, uint8_t colour, uint8_t drawRadius) {
  // Counted first, so that bodyCount is already the new body's 1-based index.
  ++table.bodyCount;
  Body& body = table.bodies[table.bodyCount];
  body.name = name;
  body.mass = mass;
  body.position = {x, 0, 0};
  // 0 - v rather than -v: the Sun's v of 0 must be stored as plain 0, not as -0.
  body.velocity = {0, Real(0 - Ext(v)), 0};
  body.colour = colour;
  body.drawRadius = drawRadius;
}

void RemoveBody(int16_t k) {
  if (k < 1 || k > table.bodyCount) return;
  // Going upwards copies each slot before it is overwritten: removing 2 of 4 moves 3 to 2, then 4
  // to 3.
  for (int j = k; j < table.bodyCount; ++j) {
    table.bodies[j] = table.bodies[j + 1];
    table.savedBodies[j] = table.savedBodies[j + 1];
  }
  --table.bodyCount;
  table.bodiesChanged = true;
}

bool MotionComputable() {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    const Body& body = table.bodies[k];
    for (const Real v : {body.position.x, body.position.y, body.position.z, body.velocity.x,
                         body.velocity.y, body.velocity.z}) {
      // One infinite or NaN component suffices; an empty table passes.
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}
