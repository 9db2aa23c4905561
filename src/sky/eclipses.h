#pragma once
// The next eclipse of the Sun and of the Moon after the shown moment, found by carrying a
// copy of the body table forwards with the real sky's step and watching the Moon pass
// the Sun and the Earth's shadow. The search runs in slices, so that a pass of the main
// loop takes only a part of it; nothing is allocated.
#include <cstdint>

#include "base/real.h"
#include "sim/body_table.h"

// How far ahead the search goes.
inline constexpr Real kEclipseSearchYears = 20;

enum class EclipseKind : uint8_t {
  kNone,       // none found within kEclipseSearchYears (or no Sun, Earth and Moon)
  kPartial,    // of the Sun: only the penumbra reaches the Earth; of the Moon: partly in the umbra
  kAnnular,    // of the Sun: the antumbra's axis reaches the Earth
  kTotal,      // of the Sun: the umbra's axis; of the Moon: wholly in the umbra
  kPenumbral,  // of the Moon: in the penumbra only
};

struct Eclipse {
  EclipseKind kind = EclipseKind::kNone;
  Ext julianDay = 0;   // the moment of greatest eclipse, Julian day TT
  Real magnitude = 0;  // of the Sun: the Moon's cover of the Sun's diameter at the closest
                       // point of the Earth; of the Moon: the umbral magnitude
};

struct EclipseSearch {
  bool running = false;  // started and not yet finished
  BodyTable bodies;      // the copy being carried forwards
  int16_t bodyCount = 0;
  int16_t sun = 0, earth = 0, moon = 0;
  Ext startJulianDay = 0;  // the shown moment it started from, TT
  Ext julianDay = 0;       // where the copy stands now, TT
  // The last two samples of the Moon's separation from the Sun and from the antisolar
  // point, for the minima.
  Real previousSolar = 0, previousLunar = 0;
  Real beforeSolar = 0, beforeLunar = 0;
  int32_t samples = 0;
  Eclipse solar;  // the next eclipse of the Sun, once found
  Eclipse lunar;  // the next eclipse of the Moon, once found
};

// Starts a search from the shown moment (the live table), leaving the last one behind.
void StartEclipseSearch(EclipseSearch& search);

// Carries the search on by at most days simulated days; true when it has finished (both
// found, or kEclipseSearchYears searched).
bool ContinueEclipseSearch(EclipseSearch& search, Real days);

// Both at once: StartEclipseSearch, then ContinueEclipseSearch to its end.
void FindNextEclipses(EclipseSearch& search);
