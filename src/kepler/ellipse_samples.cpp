#include "kepler/ellipse_samples.h"

#include <cmath>

namespace {

// How far a point computed from a cosine and sine off by kTurnError may lie from the one
// computed from the library's: the difference times the axes, and the roundings of both
// sums (a few units in the last place of the largest term), with room to spare.
double Margin(double middle, double major, double minor) {
  return 10 * kTurnError * (std::fabs(middle) + std::fabs(major) + std::fabs(minor) + 1);
}

// Whether every point of the ellipse, and every point within margin of one, lies within a
// pixel and a half of the scene along x (or y): its middle's coordinate plus or less the
// two axes' (a cos E + b sin E is at most |a| + |b|), the sums' roundings within margin.
bool InsideAlong(double middle, double major, double minor, int32_t origin, int32_t last,
                 double margin) {
  const double reach = std::fabs(major) + std::fabs(minor) + 2 * margin;
  return middle - reach + origin >= -1.5 && middle + reach + origin <= last + 1.5;
}

}  // namespace

EllipseSamples::EllipseSamples(ScreenVector middle, ScreenVector major, ScreenVector minor,
                               double step, SceneBounds scene)
    : middle_(middle),
      major_(major),
      minor_(minor),
      step_(step),
      stepCos_(std::cos(step)),
      stepSin_(std::sin(step)),
      scene_(scene),
      marginX_(Margin(middle.x, major.x, minor.x)),
      marginY_(Margin(middle.y, major.y, minor.y)),
      inside_(InsideAlong(middle.x, major.x, minor.x, scene.originX, scene.right, marginX_) &&
              InsideAlong(middle.y, major.y, minor.y, scene.originY, scene.bottom, marginY_)) {}

ScreenVector EllipseSamples::Exact(double e) const { return From(std::cos(e), std::sin(e)); }

CurvePoint EllipseSamples::Anchor(double e) {
  ++exactCount;
  cos_ = std::cos(e);
  sin_ = std::sin(e);
  lastE_ = e;
  turns_ = 0;
  started_ = true;
  return {From(cos_, sin_)};
}
