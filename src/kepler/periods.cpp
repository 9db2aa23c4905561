/*
 * Keeps one turn count per body in step with the body table. Each advance first matches entries to
 * bodies by name, then feeds the started counts their body's present offset from its centre. That
 * centre is chosen when an entry is made and afterwards held by name, so it survives a change of
 * slots.
 */
#include "kepler/periods.h"

#include <cmath>

namespace {

int16_t BodyNamed(const Text& name) {
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (table.bodies[k].name == name) return k;
  }
  return 0;
}

Vec3 Offset(int16_t k, int16_t centre) {
  Vec3 offset;
  VecSub(offset, table.bodies[k].position, table.bodies[centre].position);
  return offset;
}

PeriodEntry FreshEntry(int16_t k) {
  PeriodEntry entry;
  entry.name = table.bodies[k].name;
  // Returned with its count not started, so the advance passes it over.
  if (k == 1) return entry;  // the centre itself
  const int16_t centre = CentreOf(k);
  entry.centreName = table.bodies[centre].name;
  entry.count = StartPeriodCount(Offset(k, centre));
  return entry;
}

bool Matches() {
  if (periods.entryCount != table.bodyCount) return false;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (!(periods.entries[k].name == table.bodies[k].name)) return false;
  }
  return true;
}

}  // namespace

int16_t CentreOf(int16_t k) {
  const Body& sun = table.bodies[1];
  const Body& body = table.bodies[k];
  for (int16_t p = 2; p <= table.bodyCount; ++p) {
    const Body& planet = table.bodies[p];
    if (p == k || !(planet.mass > body.mass) || !(sun.mass > 0)) continue;
    // A planet of 3e-6 Sun masses reaches the cube root of 1e-6, a hundredth of its distance from
    // the Sun.
    const Ext hill =
        Distance(planet.position, sun.position) * std::cbrt(Ext(planet.mass) / (3 * Ext(sun.mass)));
    // Where spheres overlap, the lowest slot wins, not the nearest planet.
    if (Distance(body.position, planet.position) < hill) return p;
  }
  return 1;
}

void MatchPeriodEntries() {
  if (Matches()) return;
  // Built aside, because the old entries are still searched by name while the new slots fill.
  PeriodTable matched;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    matched.entries[k] = FreshEntry(k);
    for (int16_t j = 1; j <= periods.entryCount; ++j) {
      if (periods.entries[j].name == table.bodies[k].name && k > 1 &&
          periods.entries[j].count.started) {
        matched.entries[k] = periods.entries[j];
        break;
      }
    }
  }
  matched.entryCount = table.bodyCount;
  periods = matched;
}

void AdvancePeriodCounts(Real dt) {
  MatchPeriodEntries();
  for (int16_t k = 2; k <= periods.entryCount; ++k) {
    PeriodEntry& entry = periods.entries[k];
    const int16_t centre = BodyNamed(entry.centreName);
    if (centre == 0 || centre == k || !entry.count.started) continue;
    AdvancePeriodCount(entry.count, Offset(k, centre), dt);
  }
}
