// The light horizon is the great circle between the body's day and night sides: a
// circle of radius r, tilted out of the screen plane by alpha (about the screen's y
// axis) or beta (about its x axis) and turned in the screen plane by gamma, so that it
// lies across the direction to the Sun. A sample's z is its depth away from the viewer:
// a segment is drawn when at least one of its ends is not behind the body.
#include "view/light_horizon.h"

#include <cmath>
#include <cstdint>

#include "base/real.h"
#include "screen/graphics.h"
#include "view/scene_line.h"
#include "view/view_caches.h"

namespace {

struct SampleAngle {
  Ext cosT, sinT;
};

// cos t and sin t of t = k pi / 6, t stored as a Real; the same for every curve.
const SampleAngle& Sample(int k) {
  static const auto samples = [] {
    struct Table {
      SampleAngle at[kHorizonSamples + 1];
    } t{};
    for (int j = 1; j <= kHorizonSamples; ++j) {
      const Real angle = Real(j * kPi / 6);
      t.at[j] = {std::cos(Ext(angle)), std::sin(Ext(angle))};
    }
    return t;
  }();
  return samples.at[k];
}

// At least one of the three angles is 0 in every case; its sine and cosine are exact.
Ext Cos(Real angle) { return angle == 0 ? 1 : std::cos(Ext(angle)); }
Ext Sin(Real angle) { return angle == 0 ? Ext(angle) : std::sin(Ext(angle)); }

// The tilt and turn of the circle for dir, in view coordinates.
void Orientation(const Vec3& dir, Real& alpha, Real& beta, Real& gamma) {
  alpha = 0;
  beta = 0;
  gamma = 0;
  const Ext ax = std::fabs(Ext(dir.x)), ay = std::fabs(Ext(dir.y));
  if (dir.z != 0) {
    if (ay < ax) {
      alpha = Real(std::atan(-Ext(dir.x) / dir.z));
      gamma = Real(std::atan(-Ext(dir.y) / dir.x));
    } else if (dir.y != 0) {
      beta = Real(std::atan(-Ext(dir.y) / dir.z));
      gamma = Real(std::atan(Ext(dir.x) / dir.y));
    }
    // Straight towards or away from the viewer: the circle lies in the screen plane.
  } else {
    // In the screen plane: the circle is seen edge-on, a line across that direction.
    alpha = Real(kPi / 2);
    gamma = dir.x != 0 ? Real(std::atan(-Ext(dir.y) / dir.x)) : Real(kPi / 2);
  }
}

void WorkOutShape(int16_t r, const Vec3& dir, HorizonShape& shape) {
  Real alpha, beta, gamma;
  Orientation(dir, alpha, beta, gamma);
  const Ext cosAlpha = Cos(alpha), sinAlpha = Sin(alpha);
  const Ext cosBeta = Cos(beta), sinBeta = Sin(beta);
  const Ext cosGamma = Cos(gamma), sinGamma = Sin(gamma);

  shape.hasPoint = false;
  shape.segmentCount = 0;
  const auto addSegment = [&shape](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    int16_t* s = shape.segments[shape.segmentCount++];
    s[0] = x1;
    s[1] = y1;
    s[2] = x2;
    s[3] = y2;
  };
  Real z = 1.0;
  int16_t sx = 0, sy = 0;
  for (int k = 1; k <= kHorizonSamples; ++k) {
    const SampleAngle& t = Sample(k);
    const Real px = Real(r * t.cosT);
    const Real py = Real(r * t.sinT);
    const Real q1 = Real(px * cosAlpha);
    const Real q2 = Real(py * cosBeta);
    const Real zPrev = z;
    z = Real(-py * sinBeta - px * sinAlpha * cosBeta);
    const int16_t psx = sx, psy = sy;
    sx = RoundToInt16Wrapped(q1 * cosGamma + q2 * sinGamma);
    sy = RoundToInt16Wrapped(-q1 * sinGamma + q2 * cosGamma);
    if (z > 0 && zPrev > 0) continue;  // both ends behind the body
    if (!shape.hasPoint) {
      // The first point alone: the segment that leads to it lies behind the body.
      shape.hasPoint = true;
      shape.pointX = sx;
      shape.pointY = sy;
    } else {
      addSegment(psx, psy, sx, sy);
    }
  }
  if (z <= 0) addSegment(sx, sy, shape.pointX, shape.pointY);
}

// The shape from the cache when it holds it.
const HorizonShape& ShapeFor(int16_t r, const Vec3& dir) {
  constexpr int kKept = HorizonShapeCache::kKept;
  HorizonShape* kept = horizonShapeCache.kept;
  const uint64_t bx = BitsOf(dir.x);
  const uint64_t by = BitsOf(dir.y);
  const uint64_t bz = BitsOf(dir.z);
  uint64_t h = (bx ^ (by * 0x9E3779B97F4A7C15ull) ^ (bz * 0xC2B2AE3D27D4EB4Full)) + uint16_t(r);
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  HorizonShape& shape = kept[h % kKept];
  if (!shape.known || shape.r != r || shape.dirX != bx || shape.dirY != by || shape.dirZ != bz) {
    WorkOutShape(r, dir, shape);
    shape.r = r;
    shape.dirX = bx;
    shape.dirY = by;
    shape.dirZ = bz;
    shape.known = true;
  }
  return shape;
}

}  // namespace

void DrawLightHorizon(int16_t x, int16_t y, int16_t r, Vec3 dir, uint8_t colour) {
  if (dir.x == 0 && dir.y == 0 && dir.z == 0) return;
  // A direction that is not a number (a body flung to infinity) has no horizon to show.
  if (!std::isfinite(dir.x) || !std::isfinite(dir.y) || !std::isfinite(dir.z)) return;

  const HorizonShape& shape = ShapeFor(r, dir);
  SetDrawColour(colour);
  if (shape.hasPoint) SetScenePixel(x + shape.pointX, y + shape.pointY, colour);
  for (int k = 0; k < shape.segmentCount; ++k) {
    const int16_t* s = shape.segments[k];
    DrawSceneLine(x + s[0], y + s[1], x + s[2], y + s[3]);
  }
}
