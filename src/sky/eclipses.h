#pragma once
// The next eclipse of the Sun and of the Moon after the shown moment, found by carrying a
// copy of the body table forwards with the real sky's step and watching the Moon pass
// between the Sun and the Earth and through the Earth's shadow. The search runs in
// slices, so that a pass of the main loop takes only a part of it; nothing is allocated.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"
#include "sky/body_copy.h"

// How far ahead the search goes.
inline constexpr Real kEclipseSearchYears = 20;

enum class EclipseKind : uint8_t {
  kNone,     // none found within kEclipseSearchYears (or no Sun, Earth and Moon)
  kPartial,  // of the Sun: only the penumbra meets the Earth; of the Moon: partly in the umbra
  kAnnular,  // of the Sun: the shadow's axis meets the Earth beyond the umbra's tip
  kTotal,    // of the Sun: the axis meets it inside the umbra; of the Moon: wholly in the umbra
  // (A hybrid eclipse of the Sun is told by what it is at its greatest; an eclipse whose
  // axis misses the Earth by less than the umbra's radius counts as partial.)
  kPenumbral,  // of the Moon: in the penumbra only
};

struct Eclipse {
  EclipseKind kind = EclipseKind::kNone;
  Ext julianDay = 0;   // the moment of greatest eclipse, Julian day TT (the calendar's time)
  Real gamma = 0;      // the shadow's axis from the Earth's centre (of the Sun) or from the Moon's
                       // (of the Moon) then, in equatorial radii of the Earth
  Real magnitude = 0;  // of the Sun: the part of its diameter the Moon covers at the point
                       // of the Earth nearest the axis (total or annular: the Moon's apparent
                       // diameter over the Sun's); of the Moon: the umbral magnitude, the part
                       // of its diameter in the umbra (below 0 for a penumbral eclipse)

  bool operator==(const Eclipse&) const = default;
};

// The Sun and the Moon from the Earth's centre at one moment of the search, with their
// motions, m and m/s.
struct EclipseSample {
  Ext julianDay = 0;
  Vec3 sun, sunVelocity;
  Vec3 moon, moonVelocity;

  bool operator==(const EclipseSample&) const = default;
};

struct EclipseSearch {
  bool running = false;    // started and not yet finished
  Eclipse solar;           // the next eclipse of the Sun, once found (kind kNone until then)
  Eclipse lunar;           // the next eclipse of the Moon, once found
  Ext startJulianDay = 0;  // the shown moment it started from, TT
  Ext julianDay = 0;       // how far it has looked, TT
  // Its own workings: the copy, the bodies in it and the last three samples.
  BodyCopy copy;
  int16_t sun = 0, earth = 0, moon = 0;
  EclipseSample samples[3];
  int32_t sampleCount = 0;

  bool operator==(const EclipseSearch&) const = default;
};

// Starts a search from the shown moment (the live table), leaving the last one behind;
// without a Sun, an Earth and a Moon it is finished at once, with nothing found.
void StartEclipseSearch(EclipseSearch& search);

// Carries the search on by days simulated days (at least one quarter-day sample); true
// when it has finished (both found, or kEclipseSearchYears searched).
bool ContinueEclipseSearch(EclipseSearch& search, Real days);

// Both at once: StartEclipseSearch, then ContinueEclipseSearch to its end.
void FindNextEclipses(EclipseSearch& search);
