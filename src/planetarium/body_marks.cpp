/*
 * Lays the marks of the sky pictures into an Overlay pixel by pixel and finds the mark near a
 * point. SkyMarkRadius gives NearestMark its reach, so marks drawn with that radius can be hit
 * from farther off the larger they are. Discs, rings and phase discs share the InDisc test and so
 * have the same outline.
 */
#include "planetarium/body_marks.h"

#include <cmath>

#include "planetarium/sky_colours.h"
#include "screen/palette.h"
#include "sim/body_table.h"

namespace {

// The added r puts the edge close to r + 1/2 pixels: r = 2 takes (2, 1), as 5 <= 6, but not (2,
// 2), as 8 > 6.
bool InDisc(int32_t dx, int32_t dy, int16_t r) { return dx * dx + dy * dy <= r * r + r; }

}  // namespace

int16_t SkyMarkRadius(int16_t i, const SkyBodies& bodies) {
  if (i == bodies.sun) return 5;
  if (i == bodies.moon) return 4;
  return table.bodies[i].drawRadius >= 4 ? 2 : 1;
}

int16_t NearestMark(int16_t x, int16_t y, const int16_t* markX, const int16_t* markY,
                    const bool* shown, int16_t count, const SkyBodies& bodies) {
  int16_t nearest = 0;
  int32_t best = 0;
  for (int16_t i = 1; i <= count; ++i) {
    if (!shown[i]) continue;
    const int32_t dx = x - markX[i];
    const int32_t dy = y - markY[i];
    const int32_t reach = SkyMarkRadius(i, bodies) + 4;
    const int32_t squared = dx * dx + dy * dy;
    // best means nothing until nearest is set; at equal distances the lower index stays.
    if (squared > reach * reach || (nearest != 0 && squared >= best)) continue;
    nearest = i;
    best = squared;
  }
  return nearest;
}

void LayDisc(Overlay& overlay, int16_t x, int16_t y, int16_t r, uint8_t colour) {
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (InDisc(dx, dy, r)) LayOverlayPixel(overlay, x + dx, y + dy, colour);
    }
  }
}

void LayRing(Overlay& overlay, int16_t x, int16_t y, int16_t r, uint8_t colour) {
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (InDisc(dx, dy, r) && !InDisc(dx, dy, static_cast<int16_t>(r - 1))) {
        LayOverlayPixel(overlay, x + dx, y + dy, colour);
      }
    }
  }
}

void LayPhaseDisc(Overlay& overlay, int16_t x, int16_t y, int16_t r, Real lit, Real towardsX,
                  Real towardsY) {
  const Ext length = std::hypot(Ext(towardsX), Ext(towardsY));
  // Without a direction the lit side is turned to +x, which also avoids dividing by zero.
  const Ext ux = length > 0 ? towardsX / length : 1;
  const Ext uy = length > 0 ? towardsY / length : 0;
  // The terminator is half an ellipse: at the distance v from the line through the centre
  // towards the Sun, the disc's half-chord w is lit from (1 - 2 lit) w to w.
  const Ext edge = 1 - 2 * Ext(lit);
  for (int32_t dy = -r; dy <= r; ++dy) {
    for (int32_t dx = -r; dx <= r; ++dx) {
      if (!InDisc(dx, dy, r)) continue;
      const Ext along = dx * ux + dy * uy;
      const Ext across = -dx * uy + dy * ux;
      // The same r * r + r as in InDisc. With r = 4, lit = 0.75 and the Sun towards +x, edge is
      // -0.5 and the middle row's limit -2.24: -2 to 4 are white, -4 and -3 grey.
      const Ext halfChord = std::sqrt(std::fmax(Ext(r) * r + r - across * across, Ext(0)));
      const bool bright = along >= edge * halfChord;
      LayOverlayPixel(overlay, x + dx, y + dy, bright ? kWhite : kDarkGrey);
    }
  }
}
