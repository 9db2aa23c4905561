#pragma once
// What the place's page shows that takes long to find, kept between its drawings: the
// selected body's rise, highest point and set tonight (found again when the night or the
// body changes), and the next eclipses (searched in slices over the passes, and again
// when the shown moment has passed one of them or gone back before the search's start).
#include <cstdint>

#include "base/real.h"
#include "base/text.h"
#include "sky/eclipses.h"
#include "sky/horizon.h"

struct SkyEvents {
  Text timesName;          // the body tonight's times are of; empty: none yet
  Ext timesWindowUT = 0;   // the start of the night they are of, Julian day UT
  Real timesLatitude = 0;  // the place they are of
  Real timesLongitude = 0;
  RiseTransitSet times;
  bool searchStarted = false;  // eclipses: a search was started and holds its answer
  EclipseSearch eclipses;

  bool operator==(const SkyEvents&) const = default;
};

extern SkyEvents skyEvents;

// Tonight's rise, highest point and set of body i at the place.
const RiseTransitSet& TonightOf(int16_t i, const Place& where);

// The next eclipses from the shown moment, the search carried on by a slice when it runs;
// finish: carried to its end at once.
const EclipseSearch& NextEclipses(bool finish);
