#include "kepler/period_count.h"

#include <cmath>

namespace {

// A measurement, not the simulation: Real arithmetic is plenty (over a Pluto year of
// one-day steps the summed angle loses less than 1e-11 of a turn) and the count runs for
// every body in every step.
constexpr Real kTurn = 2 * static_cast<Real>(kPi);

Real Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Real Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void Widen(PeriodCount& count, Real distance) {
  if (distance < count.nearest) count.nearest = distance;
  if (distance > count.farthest) count.farthest = distance;
}

}  // namespace

PeriodCount StartPeriodCount(Vec3 offset) {
  PeriodCount count;
  count.started = true;
  count.lastOffset = offset;
  count.nearest = count.farthest = Length(offset);
  return count;
}

void AdvancePeriodCount(PeriodCount& count, Vec3 offset, Real dt) {
  const Vec3 before = count.lastOffset;
  const Real r0 = Length(before);
  const Real r1 = Length(offset);
  // The angle between the two offsets: atan2(|r0 x r1|, r0 . r1), which is accurate for
  // small and large angles alike (an arccos of the cosine is not, near 0).
  const Vec3 normal = Cross(before, offset);
  const Real sine = Length(normal);
  Real step = std::atan2(sine, Dot(before, offset));
  const bool hasSense =
      count.turnNormal.x != 0 || count.turnNormal.y != 0 || count.turnNormal.z != 0;
  if (hasSense && Dot(normal, count.turnNormal) < 0) {
    step = -step;
  } else if (sine > 0) {
    count.turnNormal = normal;  // follows the orbit's plane as it slowly turns
  }
  const Real angle0 = count.angle;
  const Real angle1 = angle0 + step;
  const Real time0 = count.time;
  count.lastOffset = offset;
  count.angle = angle1;
  count.time = time0 + dt;
  if (!(step > 0)) {
    Widen(count, r1);
    return;
  }
  // The whole turn passed within this step, if any: the step's angle is at most pi (it is
  // an atan2), so there is never more than one.
  const Real next = Real(Ext(count.turns + 1) * kTurn);
  if (angle1 >= next) {
    const Real fraction = (next - angle0) / step;
    const Real crossing = time0 + fraction * dt;
    const Real distance = r0 + fraction * (r1 - r0);
    Widen(count, distance);
    count.period = std::fabs(crossing - count.turnStart);
    count.semiMajorAxis = (count.nearest + count.farthest) / 2;
    count.turnStart = crossing;
    count.nearest = count.farthest = distance;
    ++count.turns;
  }
  Widen(count, r1);
}

Real FirstTurnFraction(const PeriodCount& count) {
  if (count.turns > 0) return 1;
  return count.angle / kTurn;
}
