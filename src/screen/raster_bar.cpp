// Filled bars and single pixels.
#include <algorithm>

#include "screen/raster.h"

void FillBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::max<int>(std::min(y1, y2), graphics.clipTop - graphics.originY);
  const int bottom = std::min<int>(std::max(y1, y2), graphics.clipBottom - graphics.originY);
  // The bar's columns are cut to the clip rectangle once, for all its rows.
  int first = left, last = right;
  if (top > bottom || !ClipSpan(top, first, last)) return;
  first += graphics.originX;
  last += graphics.originX;
  const uint64_t ink = PixelsOfColour(graphics.fillColour & 15);
  for (int sy = top + graphics.originY; sy <= bottom + graphics.originY; ++sy) {
    WriteFramebufferRun(
        first, last, sy,
        graphics.fillIsPattern ? ink & kPixelMasks.masks[graphics.fillPattern[sy & 7]] : ink);
  }
}

void SetPixel(int16_t x, int16_t y, uint8_t colour) { PlotPixel(x, y, colour); }
