#pragma once
// Kepler's third law as the simulation shows it: a body's period and semi-major axis
// measured from its motion, by summing the angle it turns about its centre step by step.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"

struct PeriodCount {
  bool started = false;    // the first offset is known
  Vec3 lastOffset;         // m, the body's offset from its centre at the last step
  Vec3 turnNormal;         // the sense of turning: the normal of the last step's turn
  Real angle = 0;          // radians turned since the count began, in the orbit's own plane
  Real time = 0;           // seconds since the count began
  Real turnStart = 0;      // time at which the turn in progress began
  Real nearest = 0;        // m, the smallest distance from the centre in that turn
  Real farthest = 0;       // m, the largest
  int64_t turns = 0;       // full turns completed: the Moon's 2500 a second at full speed
                           // would take a hundred million years to fill it
  Real period = 0;         // s, how long the last completed turn took, backwards time too
  Real semiMajorAxis = 0;  // m, (nearest + farthest) / 2 over that turn

  bool operator==(const PeriodCount&) const = default;
};

// A count from nothing, the body at offset from its centre.
PeriodCount StartPeriodCount(Vec3 offset);

// One step of dt seconds that carried the body to offset. The step's angle is the angle
// between the last offset and this one, counted backwards when the body turned against the
// sense of its earlier steps. When the sum passes a whole number of turns, the turn is
// timed at the crossing, interpolated linearly within the step, and the distance there
// (interpolated the same way) closes this turn and opens the next. A step turns by at most
// half a turn, so it closes at most one. A period is a duration: with time running
// backwards (dt < 0) it is still the turn's length, positive.
void AdvancePeriodCount(PeriodCount& count, Vec3 offset, Real dt);

// How far the body has got into its first turn, 0 to below 1 (negative when it went back).
Real FirstTurnFraction(const PeriodCount& count);
