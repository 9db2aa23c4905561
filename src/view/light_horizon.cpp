// The light horizon is the great circle of the body's sphere that faces the Sun: a
// circle of radius r, tilted out of the screen plane by alpha (about the screen's y
// axis) or beta (about its x axis) and turned in the screen plane by gamma, so that it
// lies across the direction to the Sun. Samples with a positive depth lie behind the
// body; a segment is drawn when at least one of its ends is on the near side.
#include "view/light_horizon.h"

#include <cmath>

#include "base/real.h"
#include "screen/graphics.h"
#include "view/scene_line.h"

namespace {

constexpr Ext kPi = 3.14159265358979323846264338327950288L;
constexpr int kSamples = 13;  // the thirteenth lies on the first and closes the curve

struct SampleAngle {
  Ext cosT, sinT;
};

// cos t and sin t of t = k pi / 6, t stored as a Real; the same for every curve.
const SampleAngle& Sample(int k) {
  static const auto table = [] {
    struct Table {
      SampleAngle at[kSamples + 1];
    } t{};
    for (int j = 1; j <= kSamples; ++j) {
      const Real angle = Real(j * kPi / 6);
      t.at[j] = {std::cos(Ext(angle)), std::sin(Ext(angle))};
    }
    return t;
  }();
  return table.at[k];
}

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

}  // namespace

void DrawLightHorizon(int16_t x, int16_t y, int16_t r, Vec3 dir, uint8_t colour) {
  if (dir.x == 0 && dir.y == 0 && dir.z == 0) return;
  // A direction that is not a number (a body flung to infinity) has no horizon to show.
  if (!std::isfinite(dir.x) || !std::isfinite(dir.y) || !std::isfinite(dir.z)) return;

  Real alpha, beta, gamma;
  Orientation(dir, alpha, beta, gamma);
  const Ext cosAlpha = std::cos(Ext(alpha)), sinAlpha = std::sin(Ext(alpha));
  const Ext cosBeta = std::cos(Ext(beta)), sinBeta = std::sin(Ext(beta));
  const Ext cosGamma = std::cos(Ext(gamma)), sinGamma = std::sin(Ext(gamma));

  SetDrawColour(colour);
  Real z = 1.0;
  bool drawn = false;
  int16_t sx = 0, sy = 0, fx = 0, fy = 0;
  for (int k = 1; k <= kSamples; ++k) {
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
    if (!drawn) {
      // The first point alone: the segment that leads to it lies behind the body.
      SetScenePixel(x + sx, y + sy, colour);
      fx = sx;
      fy = sy;
      drawn = true;
    } else {
      DrawSceneLine(x + psx, y + psy, x + sx, y + sy);
    }
  }
  if (z <= 0) DrawSceneLine(x + sx, y + sy, x + fx, y + fy);
}
