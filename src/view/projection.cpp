#include "view/projection.h"

#include <cmath>

#include "base/real.h"
#include "base/settings.h"

namespace {

// Each sum is formed as written, first product plus second, in extended precision, and
// stored as a Real before the next stage reads it.
Vec3 Rotate(Vec3 v, Real a, Real b, Real c) {
  const Ext cosA = std::cos(Ext(a)), sinA = std::sin(Ext(a));
  const Ext cosB = std::cos(Ext(b)), sinB = std::sin(Ext(b));
  const Ext cosC = std::cos(Ext(c)), sinC = std::sin(Ext(c));

  // Stage 1, x-y plane.
  const Real x1 = Real(v.x * cosA + v.y * sinA);
  const Real y1 = Real(-v.x * sinA + v.y * cosA);
  const Real z1 = v.z;
  // Stage 2, y-z plane.
  const Real y2 = Real(y1 * cosB + z1 * sinB);
  const Real z2 = Real(-y1 * sinB + z1 * cosB);
  const Real x2 = x1;
  // Stage 3, x-z plane.
  const Real x3 = Real(x2 * cosC + z2 * sinC);
  const Real z3 = Real(-x2 * sinC + z2 * cosC);
  return Vec3{x3, y2, z3};
}

void Project(Vec3 p, Real a, Real b, Real c, int16_t& sx, int16_t& sy) {
  const Vec3 r = Rotate(p, a, b, c);
  sx = RoundToInt16Wrapped(r.x);
  sy = RoundToInt16Wrapped(Ext(r.y) * aspectRatio);
}

}  // namespace

void RotateToView(Vec3& v) { v = Rotate(v, angleW1, angleW2, angleW3); }

void ProjectToScreen(Vec3 p, int16_t& sx, int16_t& sy) {
  Project(p, angleW1, angleW2, angleW3, sx, sy);
}

void ProjectToScreenPrevious(Vec3 p, int16_t& sx, int16_t& sy) {
  Project(p, previousAngleW1, previousAngleW2, previousAngleW3, sx, sy);
}

void PlaceOnScreen(const Vec3& position, int16_t& x, int16_t& y) {
  Vec3 q;
  VecDiv(q, position, viewScale);
  int16_t sx = 0, sy = 0;
  ProjectToScreen(q, sx, sy);
  x = static_cast<int16_t>(sx + centreX);  // 16-bit arithmetic: the low bits are kept
  y = static_cast<int16_t>(sy + centreY);
}

void PlaceOnScreenPrevious(const Vec3& position, int16_t& x, int16_t& y) {
  Vec3 q;
  VecDiv(q, position, viewScale);
  int16_t sx = 0, sy = 0;
  ProjectToScreenPrevious(q, sx, sy);
  x = static_cast<int16_t>(sx + centreX);
  y = static_cast<int16_t>(sy + centreY);
}
