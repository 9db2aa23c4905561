#pragma once
// Inside the graphics surface: its state, and the one clipped pixel write that every
// primitive goes through.
#include <cstdint>

#include "screen/framebuffer.h"
#include "screen/graphics.h"

struct GraphicsState {
  // Viewport origin and clip rectangle, in screen pixels (clip inclusive).
  int originX = 0, originY = 0;
  int clipLeft = 0, clipTop = 0, clipRight = kScreenWidth - 1, clipBottom = kScreenHeight - 1;
  uint8_t drawColour = 15;
  uint8_t fillColour = 15;
  bool fillIsPattern = false;
  uint8_t fillPattern[8] = {};
  HorizontalAlign alignHorizontal = HorizontalAlign::Left;
  VerticalAlign alignVertical = VerticalAlign::Top;
};

extern GraphicsState graphics;

// Viewport-relative coordinates in int (so that sums of 16-bit values cannot wrap).
inline void PlotPixel(int x, int y, uint8_t colour) {
  const int sx = x + graphics.originX;
  const int sy = y + graphics.originY;
  if (sx < graphics.clipLeft || sx > graphics.clipRight || sy < graphics.clipTop ||
      sy > graphics.clipBottom) {
    return;
  }
  WriteFramebufferPixel(sx, sy, colour & 15);
}

// Row y from x1 to x2 (both included), viewport-relative. The span is cut to the clip
// rectangle as a whole, so a span far wider than the screen costs no more than one
// screen row, and its pixels need no test of their own.
inline bool ClipSpan(int y, int& x1, int& x2) {
  const int sy = y + graphics.originY;
  if (sy < graphics.clipTop || sy > graphics.clipBottom) return false;
  x1 = x1 > graphics.clipLeft - graphics.originX ? x1 : graphics.clipLeft - graphics.originX;
  x2 = x2 < graphics.clipRight - graphics.originX ? x2 : graphics.clipRight - graphics.originX;
  return x1 <= x2;
}

inline void PlotSpan(int y, int x1, int x2, uint8_t colour) {
  if (!ClipSpan(y, x1, x2)) return;
  WriteFramebufferSpan(x1 + graphics.originX, x2 + graphics.originX, y + graphics.originY,
                       colour & 15);
}

inline void PlotFillSpan(int y, int x1, int x2) {
  if (!graphics.fillIsPattern) {
    PlotSpan(y, x1, x2, graphics.fillColour);
    return;
  }
  if (!ClipSpan(y, x1, x2)) return;
  // The pattern's row at the screen's pixels (its bit 7 at every x that is a multiple of 8);
  // every pixel of the span is written, the unset ones black.
  const int sy = y + graphics.originY;
  const uint64_t pixels =
      PixelsOfColour(graphics.fillColour & 15) & kPixelMasks.masks[graphics.fillPattern[sy & 7]];
  WriteFramebufferRun(x1 + graphics.originX, x2 + graphics.originX, sy, pixels);
}
