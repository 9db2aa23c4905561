#pragma once
// Whether a body's ecliptic longitude, as seen from the Earth's centre, grows now
// (direct) or shrinks (retrograde), and since when: the last station is found by
// carrying a copy of the body table backwards with the real sky's step, so that it is
// known at once after a start or a jump of the clock, whatever the run did before.
#include <cstdint>

#include "base/real.h"

// How far back the last station is looked for: past Mars's 780-day synodic period, the
// longest of the planets'.
inline constexpr Real kStationSearchDays = 800;

struct LongitudeMotion {
  bool known = false;         // the body is seen from the Earth (sky/view_from_earth.h)
  bool retrograde = false;    // the longitude shrinks now
  Real rate = 0;              // degrees a day, the longitude's change now
  bool stationFound = false;  // a station lies within kStationSearchDays before now
  Ext stationJulianDay = 0;   // its moment, Julian day TT, to within an hour

  bool operator==(const LongitudeMotion&) const = default;
};

// The motion of body k now; integrates a copy back at most kStationSearchDays in steps of
// a day (some 12 ms when it finds none, bench/sky_bench.cpp). Nothing is allocated.
LongitudeMotion MotionInLongitude(int16_t k);
