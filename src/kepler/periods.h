#pragma once
// The third law measured: for every body, its turns about its centre counted from the
// moment its count began (the program's start, or when the body came), by the angle it
// turns in its own orbital plane step by step.
#include <cstdint>

#include "base/one_based_table.h"
#include "base/text.h"
#include "kepler/period_count.h"
#include "sim/body_table.h"

struct PeriodEntry {
  Text name;        // the body counted
  Text centreName;  // the body it goes round (CentralBodyOf when its count began): the
                    // heaviest body, or the planet in whose Hill sphere it stood (the Moon's
                    // Earth)
  PeriodCount count;

  bool operator==(const PeriodEntry&) const = default;
};

struct PeriodTable {
  OneBasedTable<PeriodEntry, kMaxBodies> entries{};  // entries[k] counts table.bodies[k]
  int16_t entryCount = 0;                            // table.bodyCount at the last update

  bool operator==(const PeriodTable&) const = default;
};

extern PeriodTable periods;

// Matches the entries to the bodies by name: a body that is still there keeps its count
// (in its new slot after a deletion), a new one starts its own, and so does a body whose
// centre was deleted, about the body it goes round now. The most massive body is the
// centre of the others and has no count of its own. Once matched, nothing to do.
void MatchPeriodEntries();

// After an integration step of dt seconds: the entries matched, and every count advanced
// by the step, each body's offset taken from its centre as found by name.
void AdvancePeriodCounts(Real dt);

// What the third-law page shows of a count: before the first turn how far the body has
// got, after it the last turn's semi-major axis, period and their ratio.
struct PeriodFigures {
  Real firstTurnPercent = 0;
  Real semiMajorAxis = 0;  // AE
  Real period = 0;         // years
  Real ratio = 0;          // T²/a³, years² / AE³
};

PeriodFigures FiguresOfCount(const PeriodCount& count);
