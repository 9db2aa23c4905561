// Lines: Bresenham, both ends included.
//
// The walk is always made from the lexicographically smaller end (smaller x, then smaller
// y), so a line and the same line drawn back set the same pixels; a polygon's closing
// edge therefore erases exactly what it drew.
//
// End points may lie anywhere in the 16-bit range, so a line can be 65536 pixels long
// while only a few hundred of them are on the screen. The walk is clipped: the Bresenham
// state is set up directly at the first step inside the clip rectangle and the walk ends
// at the last one, which gives exactly the pixels of the unclipped walk at a cost bounded
// by the clip rectangle's size.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "screen/raster.h"

namespace {

// Floor and ceiling of n / d for d > 0 and any sign of n.
int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// The steps i in [0, length] for which start + sign * i lies in [low, high].
void StepsInside(int64_t start, int sign, int64_t low, int64_t high, int64_t& first,
                 int64_t& last) {
  if (sign > 0) {
    first = low - start;
    last = high - start;
  } else {
    first = start - high;
    last = start - low;
  }
}

// Along the major axis the line advances one pixel a step: step i is at major offset i
// and minor offset k(i) = floor((2 i minorLength + majorLength) / (2 majorLength)), the
// minor offset rounded to nearest with halves away from the start. k grows with i.
void WalkLine(bool xMajor, int majorStart, int majorSign, int majorLength, int minorStart,
              int minorSign, int minorLength, int majorLow, int majorHigh, int minorLow,
              int minorHigh) {
  int64_t first = 0, last = majorLength;
  int64_t lo = 0, hi = 0;
  StepsInside(majorStart, majorSign, majorLow, majorHigh, lo, hi);
  first = std::max(first, lo);
  last = std::min(last, hi);

  // The minor offsets allowed by the clip rectangle, turned into a range of steps.
  int64_t kLow = 0, kHigh = 0;
  StepsInside(minorStart, minorSign, minorLow, minorHigh, kLow, kHigh);
  const int64_t twiceMajor = 2 * int64_t{majorLength};
  const int64_t twiceMinor = 2 * int64_t{minorLength};
  if (minorLength == 0) {
    if (kLow > 0 || kHigh < 0) return;
  } else {
    // k(i) >= kLow  <=>  i >= ceil((2 kLow major - major) / (2 minor))
    // k(i) <= kHigh <=>  i <= ceil((2 kHigh major + major) / (2 minor)) - 1
    first = std::max(first, CeilDiv(kLow * twiceMajor - majorLength, twiceMinor));
    last = std::min(last, CeilDiv(kHigh * twiceMajor + majorLength, twiceMinor) - 1);
  }
  if (first > last) return;

  const int64_t numerator = first * twiceMinor + majorLength;
  int64_t minor = twiceMajor == 0 ? 0 : numerator / twiceMajor;
  int64_t error = twiceMajor == 0 ? 0 : numerator % twiceMajor;
  const uint8_t colour = graphics.drawColour;
  for (int64_t i = first; i <= last; ++i) {
    const int major = majorStart + majorSign * static_cast<int>(i);
    const int minorAt = minorStart + minorSign * static_cast<int>(minor);
    if (xMajor) {
      PlotPixel(major - graphics.originX, minorAt - graphics.originY, colour);
    } else {
      PlotPixel(minorAt - graphics.originX, major - graphics.originY, colour);
    }
    error += twiceMinor;
    if (error >= twiceMajor) {
      error -= twiceMajor;
      ++minor;
    }
  }
}

}  // namespace

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // Screen coordinates from here on, so that the clip rectangle needs no shifting.
  int ax = x1 + graphics.originX, ay = y1 + graphics.originY;
  int bx = x2 + graphics.originX, by = y2 + graphics.originY;
  if (bx < ax || (bx == ax && by < ay)) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const int dx = bx - ax;  // >= 0
  const int dy = by - ay;
  const int absDy = dy < 0 ? -dy : dy;
  const int ySign = dy < 0 ? -1 : 1;
  if (dx >= absDy) {
    WalkLine(true, ax, 1, dx, ay, ySign, absDy, graphics.clipLeft, graphics.clipRight,
             graphics.clipTop, graphics.clipBottom);
  } else {
    WalkLine(false, ay, ySign, absDy, ax, 1, dx, graphics.clipTop, graphics.clipBottom,
             graphics.clipLeft, graphics.clipRight);
  }
}
