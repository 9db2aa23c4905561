/*
 * Keeps one turn count per body while slots shift: bodies and centres are remembered by name and
 * looked up again at each step. AdvancePeriodCounts matches the entries first, so that entries[k]
 * and table.bodies[k] are the same body when offsets are taken.
 */
#include "kepler/periods.h"

#include "kepler/central_body.h"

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
  const int16_t centre = CentralBodyOf(k);
  if (centre == 0) return entry;  // the centre of the others
  entry.centreName = table.bodies[centre].name;
  entry.count = StartPeriodCount(Offset(k, centre));
  return entry;
}

// Compares names in slot order only; a change of centre alone starts no count anew.
bool Matches() {
  if (periods.entryCount != table.bodyCount) return false;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    if (!(periods.entries[k].name == table.bodies[k].name)) return false;
  }
  return true;
}

}  // namespace

void MatchPeriodEntries() {
  if (Matches()) return;
  // Built aside, because the old entries are still searched while the new slots fill.
  PeriodTable matched;
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    matched.entries[k] = FreshEntry(k);
    for (int16_t j = 1; j <= periods.entryCount; ++j) {
      const PeriodEntry& kept = periods.entries[j];
      // A body whose centre was deleted goes round another now: its fresh count stays.
      if (kept.name == table.bodies[k].name && kept.count.started &&
          BodyNamed(kept.centreName) != 0) {
        matched.entries[k] = kept;
        break;
      }
    }
  }
  matched.entryCount = table.bodyCount;
  periods = matched;
}

void AdvancePeriodCounts(Real dt) {
  MatchPeriodEntries();
  for (int16_t k = 1; k <= periods.entryCount; ++k) {
    PeriodEntry& entry = periods.entries[k];
    if (!entry.count.started) continue;
    const int16_t centre = BodyNamed(entry.centreName);
    // A centre that is gone, or a name that leads back to the body itself, gives no offset to
    // measure, so the count rests.
    if (centre == 0 || centre == k) continue;
    AdvancePeriodCount(entry.count, Offset(k, centre), dt);
  }
}
