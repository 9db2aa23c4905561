/*
 * Opens and closes the window and fills graphics, the one record of viewport, colours, fill and
 * text alignment that the setters here share. Opening resets that record and blacks the picture;
 * clearing touches only the picture, so the settings outlive it. The setters themselves change no
 * pixels.
 */
#include <algorithm>

#include "screen/backend.h"
#include "screen/raster.h"

GraphicsState graphics;

void OpenGraphics(int16_t /*driver*/, int16_t /*mode*/, std::string_view /*driverDirectory*/) {
  PlatformOpenWindow();
  graphics = GraphicsState{};
  for (auto& row : framebuffer) std::fill(std::begin(row), std::end(row), uint8_t{0});
  MarkWholeScreenDirty();
}

void CloseGraphics() { PlatformCloseWindow(); }

void ClearScreen() {
  for (auto& row : framebuffer) std::fill(std::begin(row), std::end(row), uint8_t{0});
  MarkWholeScreenDirty();
}

void SetClipViewport(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip) {
  // The origin is taken as given, while the clip box is put in order and cut to the screen: (600,
  // 400, 700, 500) gives the box 600 to 639 by 400 to 479. A rectangle wholly off the screen
  // leaves left above right or top above bottom, an empty box.
  graphics.originX = x1;
  graphics.originY = y1;
  const int left = std::max<int>(0, std::min(x1, x2));
  const int top = std::max<int>(0, std::min(y1, y2));
  const int right = std::min<int>(kScreenWidth - 1, std::max(x1, x2));
  const int bottom = std::min<int>(kScreenHeight - 1, std::max(y1, y2));
  if (clip) {
    graphics.clipLeft = left;
    graphics.clipTop = top;
    graphics.clipRight = right;
    graphics.clipBottom = bottom;
  } else {
    graphics.clipLeft = 0;
    graphics.clipTop = 0;
    graphics.clipRight = kScreenWidth - 1;
    graphics.clipBottom = kScreenHeight - 1;
  }
}

int16_t ScreenMaxX() { return kScreenWidth - 1; }
int16_t ScreenMaxY() { return kScreenHeight - 1; }

void PixelAspect(uint16_t& xAsp, uint16_t& yAsp) {
  xAsp = 10000;
  yAsp = 10000;
}

// Only the low four bits count: 17 becomes 1.
void SetDrawColour(uint8_t colour) { graphics.drawColour = colour & 15; }

void SetSolidFill(uint8_t colour) {
  graphics.fillColour = colour & 15;
  graphics.fillIsPattern = false;
}

void SetPatternFill(const uint8_t pattern[8], uint8_t colour) {
  graphics.fillColour = colour & 15;
  graphics.fillIsPattern = true;
  // Copied, so the caller's array need not outlive the call.
  std::copy(pattern, pattern + 8, graphics.fillPattern);
}

void SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
  graphics.alignHorizontal = horizontal;
  graphics.alignVertical = vertical;
}
