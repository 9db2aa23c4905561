/*
 * Turns direction vectors from the J2000 ecliptic to the equator and on to the equator of another
 * date, and converts between vectors and angles in degrees. The sums run in Ext and are rounded to
 * Real on return.
 */
#include "sky/sky_angles.h"

#include <cmath>

namespace {

constexpr Ext kDegree = kPi / 180;
constexpr Ext kArcsecond = kDegree / 3600;

}  // namespace

Vec3 EquatorialOfEcliptic(Vec3 e) {
  const Ext c = std::cos(kObliquityJ2000 * kDegree), s = std::sin(kObliquityJ2000 * kDegree);
  return {e.x, Real(c * e.y - s * e.z), Real(s * e.y + c * e.z)};
}

// The angles have no constant term, so at J2000 t is 0 and the vector comes back unchanged. For
// B1875 t is about -1.25 and all three turns run backwards.
Vec3 PrecessedFromJ2000(Vec3 v, Ext julianDay) {
  // Lieske et al. (1977), the angles from J2000 to the date, arcseconds; t in Julian
  // centuries TT.
  const Ext t = (julianDay - kJulianDayJ2000) / 36525;
  const Ext zeta = ((0.017998L * t + 0.30188L) * t + 2306.2181L) * t * kArcsecond;
  const Ext z = ((0.018203L * t + 1.09468L) * t + 2306.2181L) * t * kArcsecond;
  const Ext theta = ((-0.041833L * t - 0.42665L) * t + 2004.3109L) * t * kArcsecond;
  // Turn by zeta about the pole of J2000, by theta towards the new pole, by z about it.
  const Ext x1 = std::cos(zeta) * v.x - std::sin(zeta) * v.y;
  const Ext y1 = std::sin(zeta) * v.x + std::cos(zeta) * v.y;
  const Ext x2 = std::cos(theta) * x1 - std::sin(theta) * v.z;
  const Ext z2 = std::sin(theta) * x1 + std::cos(theta) * v.z;
  return {Real(std::cos(z) * x2 - std::sin(z) * y1), Real(std::sin(z) * x2 + std::cos(z) * y1),
          Real(z2)};
}

SkyAngles AnglesOf(Vec3 d) {
  const Ext across = std::hypot(Ext(d.x), Ext(d.y));
  Ext first = std::atan2(Ext(d.y), Ext(d.x)) / kDegree;
  if (first < 0) first += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which belongs at 0.
  if (first >= 360) first -= 360;
  return {Real(first), Real(std::atan2(Ext(d.z), across) / kDegree)};
}

Vec3 DirectionOf(SkyAngles a) {
  const Ext l = a.first * kDegree, b = a.second * kDegree;
  return {Real(std::cos(b) * std::cos(l)), Real(std::cos(b) * std::sin(l)), Real(std::sin(b))};
}

Real AngleBetween(Vec3 a, Vec3 b) {
  const Ext cx = Ext(a.y) * b.z - Ext(a.z) * b.y;
  const Ext cy = Ext(a.z) * b.x - Ext(a.x) * b.z;
  const Ext cz = Ext(a.x) * b.y - Ext(a.y) * b.x;
  const Ext dot = Ext(a.x) * b.x + Ext(a.y) * b.y + Ext(a.z) * b.z;
  // Stays accurate near 0 and 180, where an arc cosine loses digits, and the vectors' lengths
  // cancel out.
  return Real(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) / kDegree);
}
