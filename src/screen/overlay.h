#pragma once
// A picture laid over the screen that can be lifted off again. Each pixel it changes is
// noted with the colour it covered; lifting puts that colour back, except where something
// else drew since (the pixel no longer shows the overlay's colour), so that whatever lay
// beneath comes back and whatever came later stays.
#include <cstdint>

#include "screen/framebuffer.h"

struct OverlayPixel {
  int16_t x = 0, y = 0;  // on the screen
  uint8_t beneath = 0;   // the colour it covered
  uint8_t colour = 0;    // the overlay's colour there

  bool operator==(const OverlayPixel&) const = default;
};

// Room for the largest overlay the program lays (the first law's ellipse, its axis and
// foci: at most 4568 pixels, see kepler/orbit_picture.cpp).
constexpr int32_t kMaxOverlayPixels = 4608;

struct Overlay {
  OverlayPixel pixels[kMaxOverlayPixels]{};  // in the order laid
  int32_t count = 0;                         // pixels held, 0..kMaxOverlayPixels

  bool operator==(const Overlay&) const = default;
};

// Sets the pixel at viewport-relative (x, y) in colour, clipped as every primitive, and
// notes what it covered. A pixel already in that colour is left alone (lifting it would
// change nothing); one past the overlay's room is not drawn, so that lifting stays exact.
void LayOverlayPixel(Overlay& overlay, int32_t x, int32_t y, uint8_t colour);

// Puts back what every pixel covered where the overlay's colour still shows, and empties
// the overlay. A pixel should be laid once: renewing a pixel held twice would take the
// lower colour for what lies beneath.
void LiftOverlay(Overlay& overlay);

// Pixel i again, where something drew over it since: what shows there now is what it
// covers from now on. Inline: the first law's ellipse renews those under the discs every
// step.
inline void RenewOverlayPixel(Overlay& overlay, int32_t i) {
  if (i < 0 || i >= overlay.count) return;
  OverlayPixel& p = overlay.pixels[i];
  const uint8_t now = framebuffer[p.y][p.x];
  if (now == p.colour) return;
  p.beneath = now;
  WriteFramebufferPixel(p.x, p.y, p.colour);
}
