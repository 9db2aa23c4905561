#include "base/vector.h"

#include <cmath>

void VecSub(Vec3& r, Vec3 a, Vec3 b) {
  r.x = Real(Ext(a.x) - b.x);
  r.y = Real(Ext(a.y) - b.y);
  r.z = Real(Ext(a.z) - b.z);
}

void VecMul(Vec3& r, Vec3 v, Real s) {
  r.x = Real(Ext(v.x) * s);
  r.y = Real(Ext(v.y) * s);
  r.z = Real(Ext(v.z) * s);
}

void VecDiv(Vec3& r, Vec3 v, Real s) {
  r.x = Real(Ext(v.x) / s);
  r.y = Real(Ext(v.y) / s);
  r.z = Real(Ext(v.z) / s);
}

Real Power(Real base, Real exponent) {
  const Real p = Real(exponent * std::log(Ext(base)));
  return Real(std::exp(Ext(p)));
}

// The quotient is rounded to Real: for an exact power of ten the extended quotient lies
// within a few units of its 64th bit of the integer, far inside half a unit of a Real's
// 53rd bit, so the rounding lands on the integer itself and FormatReal's truncation of it
// gives the power's own exponent (1000 -> 3, never 2.9999...).
// Where Ext is only a double, the quotient can fall just short of the integer (1000 ->
// 2.9999999999999996): there log10 itself, which is exact for the powers of ten.
Real Log10(Real x) {
  if (x == 0) return 0;
  if constexpr (sizeof(Ext) == sizeof(Real)) return std::log10(x);
  return Real(std::log(Ext(x)) / std::log(Ext(10)));
}
