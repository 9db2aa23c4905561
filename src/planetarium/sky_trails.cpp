/*
 * Keeps each body's directions in a ring: once kTrailPoints are held, a new point overwrites the
 * oldest, and TrailPoint counts back from next to find the order.
 */
#include "planetarium/sky_trails.h"

#include "planetarium/earth_directions.h"
#include "sky/sky_bodies.h"

void NoteSkyTrails() {
  const int16_t earth = FindSkyBodies().earth;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    SkyTrail& trail = skyTrails.trails[i];
    if (trail.name != table.bodies[i].name) {
      trail.name = table.bodies[i].name;
      trail.count = 0;
      trail.next = 0;
    }
    const EclipticDirection seen = DirectionFromEarth(i, earth);
    // A body without a direction adds no point, so equal n in two trails need not mean the same
    // step.
    if (!seen.seen) continue;
    trail.longitude[trail.next] = static_cast<float>(seen.longitude);
    trail.latitude[trail.next] = static_cast<float>(seen.latitude);
    trail.next = static_cast<int16_t>((trail.next + 1) % kTrailPoints);
    if (trail.count < kTrailPoints) ++trail.count;
  }
}

void TrailPoint(int16_t i, int16_t n, Real& longitude, Real& latitude) {
  const SkyTrail& trail = skyTrails.trails[i];
  // The added 2 * kTrailPoints keeps the sum from going negative: next 5, count 1024, n 0 gives
  // 1029, slot 5, the oldest.
  const int16_t slot =
      static_cast<int16_t>((trail.next - trail.count + n + 2 * kTrailPoints) % kTrailPoints);
  longitude = trail.longitude[slot];
  latitude = trail.latitude[slot];
}
