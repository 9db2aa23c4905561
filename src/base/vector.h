#pragma once
// Three-component vectors and the two scalar helpers that set scales and masses.
#include "base/real.h"

struct Vec3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;

  bool operator==(const Vec3&) const = default;
};

// Component by component, x then y then z, each rounded to Real. The inputs are taken by
// value, so r may be the same variable as an input.
void VecSub(Vec3& r, Vec3 a, Vec3 b);  // r := a - b
void VecMul(Vec3& r, Vec3 v, Real s);  // r := v * s
void VecDiv(Vec3& r, Vec3 v, Real s);  // r := v / s

// |a - b|: the components' differences, squared and summed in the order x, y, z, and the
// root, all in Ext; callers that store it round it to Real.
Ext Distance(const Vec3& a, const Vec3& b);

// exp(exponent * ln(base)), the product rounded to Real before the exponential; every
// caller passes base 10. Close to, not always bit-identical with, the decimal power.
Real Power(Real base, Real exponent);

// Common logarithm; 0 for an argument of exactly 0.
Real Log10(Real x);
