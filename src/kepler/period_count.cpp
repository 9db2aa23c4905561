#include "kepler/period_count.h"

#include <cmath>

namespace {

constexpr Ext kTurn = 2 * kPi;

Ext Length(Vec3 v) { return std::sqrt(Ext(v.x) * v.x + Ext(v.y) * v.y + Ext(v.z) * v.z); }

Vec3 Cross(Vec3 a, Vec3 b) {
  return {Real(Ext(a.y) * b.z - Ext(a.z) * b.y), Real(Ext(a.z) * b.x - Ext(a.x) * b.z),
          Real(Ext(a.x) * b.y - Ext(a.y) * b.x)};
}

Ext Dot(Vec3 a, Vec3 b) { return Ext(a.x) * b.x + Ext(a.y) * b.y + Ext(a.z) * b.z; }

void Widen(PeriodCount& count, Real distance) {
  if (distance < count.nearest) count.nearest = distance;
  if (distance > count.farthest) count.farthest = distance;
}

}  // namespace

PeriodCount StartPeriodCount(Vec3 offset) {
  PeriodCount count;
  count.started = true;
  count.lastOffset = offset;
  count.nearest = count.farthest = Real(Length(offset));
  return count;
}

void AdvancePeriodCount(PeriodCount& count, Vec3 offset, Real dt) {
  const Vec3 before = count.lastOffset;
  const Real r0 = Real(Length(before));
  const Real r1 = Real(Length(offset));
  // The angle between the two offsets: atan2(|r0 x r1|, r0 . r1), which is accurate for
  // small and large angles alike (an arccos of the cosine is not, near 0).
  const Vec3 normal = Cross(before, offset);
  const Ext sine = Length(normal);
  Ext step = std::atan2(sine, Dot(before, offset));
  const bool hasSense =
      count.turnNormal.x != 0 || count.turnNormal.y != 0 || count.turnNormal.z != 0;
  if (hasSense && Dot(normal, count.turnNormal) < 0) {
    step = -step;
  } else if (sine > 0) {
    count.turnNormal = normal;  // follows the orbit's plane as it slowly turns
  }
  const Ext angle0 = count.angle;
  const Ext angle1 = angle0 + step;
  const Ext time0 = count.time;
  count.lastOffset = offset;
  count.angle = Real(angle1);
  count.time = Real(time0 + dt);
  if (!(step > 0)) {
    Widen(count, r1);
    return;
  }
  // Every whole turn passed within this step (at most one for any sane step).
  while (angle1 >= Ext(count.turns + 1) * kTurn) {
    const Ext fraction = (Ext(count.turns + 1) * kTurn - angle0) / step;
    const Real crossing = Real(time0 + fraction * dt);
    const Real distance = Real(r0 + fraction * (Ext(r1) - r0));
    Widen(count, distance);
    count.period = Real(Ext(crossing) - count.turnStart);
    count.semiMajorAxis = Real((Ext(count.nearest) + count.farthest) / 2);
    count.turnStart = crossing;
    count.nearest = count.farthest = distance;
    ++count.turns;
  }
  Widen(count, r1);
}

Real FirstTurnFraction(const PeriodCount& count) {
  if (count.turns > 0) return 1;
  return Real(Ext(count.angle) / kTurn);
}
