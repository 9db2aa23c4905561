#include "view/scene_line.h"

#include <cstdint>
#include <utility>

#include "base/real.h"
#include "screen/graphics.h"

namespace {

constexpr int32_t kLow = INT16_MIN;
constexpr int32_t kHigh = INT16_MAX;

bool InPlane(int32_t v) { return v >= kLow && v <= kHigh; }

// Liang-Barsky: narrows [t0, t1] of the segment p + t d to where p + t d lies in
// [kLow, kHigh] along one axis. False when nothing is left.
bool Narrow(Ext p, Ext d, Ext& t0, Ext& t1) {
  if (d == 0) return p >= kLow && p <= kHigh;
  Ext tLow = (kLow - p) / d;
  Ext tHigh = (kHigh - p) / d;
  if (tLow > tHigh) std::swap(tLow, tHigh);
  if (tLow > t0) t0 = tLow;
  if (tHigh < t1) t1 = tHigh;
  return t0 <= t1;
}

// A point of the segment, rounded to the pixel and kept inside the plane.
int16_t PlaneCoordinate(Ext p, Ext d, Ext t) {
  int32_t v = RoundToInt32Saturated(p + t * d);
  if (v < kLow) v = kLow;
  if (v > kHigh) v = kHigh;
  return static_cast<int16_t>(v);
}

}  // namespace

void DrawSceneLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (InPlane(x1) && InPlane(y1) && InPlane(x2) && InPlane(y2)) {
    DrawLine(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
             static_cast<int16_t>(y2));
    return;
  }
  // The plane holds the screen with 32000 pixels to spare on every side, so moving an end
  // to the plane's edge shifts the pixels on the screen by at most one.
  const Ext dx = Ext(x2) - x1, dy = Ext(y2) - y1;
  Ext t0 = 0, t1 = 1;
  if (!Narrow(x1, dx, t0, t1) || !Narrow(y1, dy, t0, t1)) return;
  DrawLine(PlaneCoordinate(x1, dx, t0), PlaneCoordinate(y1, dy, t0), PlaneCoordinate(x1, dx, t1),
           PlaneCoordinate(y1, dy, t1));
}

void SetScenePixel(int32_t x, int32_t y, uint8_t colour) {
  if (InPlane(x) && InPlane(y)) SetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}
