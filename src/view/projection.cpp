#include "view/projection.h"

#include <cmath>
#include <cstdint>

#include "base/real.h"
#include "sim/scene_frame.h"
#include "view/view_caches.h"
#include "view/view_settings.h"

namespace {

// The sines and cosines of a set of angles, from the cache when it holds them; the
// values are the same as when taken afresh.
const ViewTurn& TurnFor(Real a, Real b, Real c) {
  ProjectionCache& cache = projectionCache;
  const uint64_t bitsA = BitsOf(a);
  const uint64_t bitsB = BitsOf(b);
  const uint64_t bitsC = BitsOf(c);
  for (const ViewTurn& t : cache.turns) {
    if (t.known && t.bitsA == bitsA && t.bitsB == bitsB && t.bitsC == bitsC) return t;
  }
  ViewTurn& t = cache.turns[cache.nextSlot];
  cache.nextSlot = 1 - cache.nextSlot;
  t = ViewTurn{bitsA,
               bitsB,
               bitsC,
               true,
               std::cos(Ext(a)),
               std::sin(Ext(a)),
               std::cos(Ext(b)),
               std::sin(Ext(b)),
               std::cos(Ext(c)),
               std::sin(Ext(c))};
  return t;
}

// Each sum is formed as written, first product plus second, in extended precision, and
// stored as a Real before the next stage reads it.
Vec3 Rotate(Vec3 v, Real a, Real b, Real c) {
  const ViewTurn& t = TurnFor(a, b, c);

  // Stage 1, x-y plane.
  const Real x1 = Real(v.x * t.cosA + v.y * t.sinA);
  const Real y1 = Real(-v.x * t.sinA + v.y * t.cosA);
  const Real z1 = v.z;
  // Stage 2, y-z plane.
  const Real y2 = Real(y1 * t.cosB + z1 * t.sinB);
  const Real z2 = Real(-y1 * t.sinB + z1 * t.cosB);
  const Real x2 = x1;
  // Stage 3, x-z plane.
  const Real x3 = Real(x2 * t.cosC + z2 * t.sinC);
  const Real z3 = Real(-x2 * t.sinC + z2 * t.cosC);
  return Vec3{x3, y2, z3};
}

void Project(Vec3 p, Real a, Real b, Real c, int16_t& sx, int16_t& sy) {
  const Vec3 r = Rotate(p, a, b, c);
  sx = RoundToInt16Wrapped(r.x);
  sy = RoundToInt16Wrapped(Ext(r.y) * view.aspectRatio);
}

}  // namespace

void RotateToView(Vec3& v) { v = Rotate(v, view.angleW1, view.angleW2, view.angleW3); }

void RotateToViewPrevious(Vec3& v) {
  v = Rotate(v, view.previousAngleW1, view.previousAngleW2, view.previousAngleW3);
}

void ProjectToScreen(Vec3 p, int16_t& sx, int16_t& sy) {
  Project(p, view.angleW1, view.angleW2, view.angleW3, sx, sy);
}

void ProjectToScreenPrevious(Vec3 p, int16_t& sx, int16_t& sy) {
  Project(p, view.previousAngleW1, view.previousAngleW2, view.previousAngleW3, sx, sy);
}

void PlaceOnScreen(const Vec3& position, int16_t& x, int16_t& y) {
  Vec3 q;
  VecDiv(q, position, frame.viewScale);
  int16_t sx = 0, sy = 0;
  ProjectToScreen(q, sx, sy);
  x = static_cast<int16_t>(sx + frame.centreX);  // 16-bit arithmetic: the low bits are kept
  y = static_cast<int16_t>(sy + frame.centreY);
}

void PlaceOnScreenPrevious(const Vec3& position, int16_t& x, int16_t& y) {
  Vec3 q;
  VecDiv(q, position, frame.viewScale);
  int16_t sx = 0, sy = 0;
  ProjectToScreenPrevious(q, sx, sy);
  x = static_cast<int16_t>(sx + frame.centreX);
  y = static_cast<int16_t>(sy + frame.centreY);
}
