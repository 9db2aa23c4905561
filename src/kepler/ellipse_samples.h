#pragma once
// The points of the first law's ellipse as its picture traces them: middle + major cos E +
// minor sin E on the screen, E growing by a pixel's step from one sample to the next.
//
// The library's cosine and sine cost most of a trace. Between two of them, taken every
// kTurnsPerAnchor samples, the next pair comes from the last one turned through the step;
// such a pair differs from the library's by less than kTurnError. A point made from it is
// used only where every point within that difference rounds to the same pixel and lies
// within a pixel of the scene (so that the next step is the pixel's step, as with the
// library's): otherwise the library's own are taken. The trace gets the same pixels and
// the same steps as with the library's sines and cosines at every sample.
#include <cmath>
#include <cstdint>

struct ScreenVector {
  double x = 0, y = 0;  // pixels
};

// A point of a curve as the trace takes it: its offset from the scene origin and, where
// known, that offset rounded, with the knowledge that the point lies within a pixel of
// the scene (so that the next step is a pixel's).
struct CurvePoint {
  ScreenVector offset;
  bool placed = false;
  int32_t wholeX = 0, wholeY = 0;  // the rounded offset, when placed
};

// Where a point lies on the screen: the scene origin added to an offset from it, and the
// scene's last column and row (its first are 0).
struct SceneBounds {
  int32_t originX = 0, originY = 0;
  int32_t right = 0, bottom = 0;
};

// A turned cosine and sine differ from the library's by at most about 7e-14 after
// kTurnsPerAnchor turns (each adds at most 1e-15 from rounding, and the steps between the
// samples differ from the one turned through by at most kStepSlack each); the margin
// taken is more than ten times that.
constexpr int32_t kTurnsPerAnchor = 32;
constexpr double kTurnError = 1e-12;
constexpr double kStepSlack = 1e-15;

class EllipseSamples {
 public:
  // The ellipse (offsets from the scene origin, in pixels) and the step between samples.
  EllipseSamples(ScreenVector middle, ScreenVector major, ScreenVector minor, double step,
                 SceneBounds scene);

  // The point at E, for E in increasing order: the library's, or one that rounds to its
  // pixel and keeps its step, and is placed.
  inline CurvePoint At(double e);

  // The point at E from the library's cosine and sine, as every point was once made.
  ScreenVector Exact(double e) const;

  // How many points At took from the library's cosine and sine.
  int32_t exactCount = 0;

 private:
  CurvePoint Anchor(double e);  // the library's pair at E, turned from next
  inline ScreenVector From(double c, double s) const;
  inline bool Certain(ScreenVector point, int32_t& wholeX, int32_t& wholeY) const;
  static inline bool RoundsClearly(double v, double margin, int32_t& whole);
  static inline bool NearScene(double v, int32_t last, double margin);

  ScreenVector middle_, major_, minor_;
  double step_, stepCos_, stepSin_;
  SceneBounds scene_;
  double marginX_, marginY_;  // pixels: how far a turned point may lie from the library's
  bool inside_;               // every point lies well within the range and near the scene
  bool started_ = false;
  double lastE_ = 0, cos_ = 1, sin_ = 0;  // of the last sample
  int32_t turns_ = 0;                     // since the library's last pair
};

// Inline, as the trace calls them at every sample.

// Every value within margin of v rounds as v does, to whole: it lies that far from a half.
// (Adding and taking away 1.5 * 2^52 rounds v, less than 2^31 in size, to a whole number,
// exactly and without a call.)
bool EllipseSamples::RoundsClearly(double v, double margin, int32_t& whole) {
  constexpr double kShift = 0x1.8p52;
  const double rounded = (v + kShift) - kShift;
  whole = static_cast<int32_t>(rounded);
  return 0.5 - std::fabs(v - rounded) > margin;
}

// Every value within margin of the screen coordinate v lies within a pixel and a half of
// the scene's columns (or rows) 0 to last, at most a pixel outside, where the step is the
// pixel's; and far inside the range the picture clamps its points to.
bool EllipseSamples::NearScene(double v, int32_t last, double margin) {
  return v >= -1.5 + margin && v <= last + 1.5 - margin;
}

ScreenVector EllipseSamples::From(double c, double s) const {
  // middle + (major c + minor s), summed as every point of the ellipse was.
  return {middle_.x + (major_.x * c + minor_.x * s), middle_.y + (major_.y * c + minor_.y * s)};
}

bool EllipseSamples::Certain(ScreenVector point, int32_t& wholeX, int32_t& wholeY) const {
  if (!inside_ && !(NearScene(point.x + scene_.originX, scene_.right, marginX_) &&
                    NearScene(point.y + scene_.originY, scene_.bottom, marginY_))) {
    return false;
  }
  return RoundsClearly(point.x, marginX_, wholeX) && RoundsClearly(point.y, marginY_, wholeY);
}

CurvePoint EllipseSamples::At(double e) {
  if (started_ && turns_ < kTurnsPerAnchor && std::fabs((e - lastE_) - step_) <= kStepSlack) {
    // cos(E + h) = cos E cos h - sin E sin h, sin(E + h) = sin E cos h + cos E sin h.
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    const double s = sin_ * stepCos_ + cos_ * stepSin_;
    CurvePoint point{From(c, s), true};
    if (Certain(point.offset, point.wholeX, point.wholeY)) {
      cos_ = c;
      sin_ = s;
      lastE_ = e;
      ++turns_;
      return point;
    }
  }
  return Anchor(e);
}
