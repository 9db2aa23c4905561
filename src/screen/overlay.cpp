/*
 * Lays pixels while noting what they covered, and lifts them from those notes; both write through
 * WriteFramebufferPixel, which marks the tiles for presenting.
 */
#include "screen/overlay.h"

#include "screen/raster.h"

void LayOverlayPixel(Overlay& overlay, int32_t x, int32_t y, uint8_t colour) {
  const int32_t sx = x + graphics.originX;
  const int32_t sy = y + graphics.originY;
  if (sx < graphics.clipLeft || sx > graphics.clipRight || sy < graphics.clipTop ||
      sy > graphics.clipBottom) {
    return;
  }
  colour &= 15;
  const uint8_t beneath = framebuffer[sy][sx];
  if (beneath == colour || overlay.count >= kMaxOverlayPixels) return;
  overlay.pixels[overlay.count++] = {static_cast<int16_t>(sx), static_cast<int16_t>(sy), beneath,
                                     colour};
  WriteFramebufferPixel(sx, sy, colour);
}

void LiftOverlay(Overlay& overlay) {
  // Newest first, for a place noted twice: 3 laid over 5, then 7 over 3, goes back to 3, then 5.
  for (int32_t i = overlay.count - 1; i >= 0; --i) {
    const OverlayPixel& p = overlay.pixels[i];
    if (framebuffer[p.y][p.x] == p.colour) WriteFramebufferPixel(p.x, p.y, p.beneath);
  }
  overlay.count = 0;
}
