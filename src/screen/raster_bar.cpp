// Filled bars and single pixels.
#include <algorithm>

#include "screen/raster.h"

void FillBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  // Rows outside the clip rectangle are cut here, columns in PlotFillSpan. With clipTop 100 and
  // originY 80, a bar from y 5 starts at row 20.
  const int top = std::max<int>(std::min(y1, y2), graphics.clipTop - graphics.originY);
  const int bottom = std::min<int>(std::max(y1, y2), graphics.clipBottom - graphics.originY);
  for (int y = top; y <= bottom; ++y) PlotFillSpan(y, left, right);
}

void SetPixel(int16_t x, int16_t y, uint8_t colour) { PlotPixel(x, y, colour); }
