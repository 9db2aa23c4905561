// Filled ellipses with an outline.
//
// The ellipse is the set of offsets (dx, dy) from the centre inside the ellipse with
// half-axes rx + 1/2 and ry + 1/2:
//   (2 dx / (2 rx + 1))^2 + (2 dy / (2 ry + 1))^2 <= 1,
// in integers 4 dx^2 (2ry+1)^2 + 4 dy^2 (2rx+1)^2 <= (2rx+1)^2 (2ry+1)^2. The extra half
// pixel gives round discs without spikes at the four tips, and radius 0 is one pixel.
// Every row of the set is one run |dx| <= halfWidth(dy). Its outline is the pixels with a
// 4-neighbour outside the set; the rest is the interior. Which pixels are written depends
// only on the arguments and the clip rectangle, never on the colours, so drawing the same
// ellipse in colour 0 erases it exactly.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "screen/raster.h"

namespace {

struct EllipseShape {
  int rx, ry;
  uint64_t a2, b2;  // (2rx+1)^2, (2ry+1)^2
};

// The largest dx with (dx, dy) in the set, or -1 when row dy misses the ellipse.
// With radii up to 32767 every product below is at most 2^32 (2^16 - 1)^2 < 2^64, so
// unsigned 64-bit arithmetic is exact.
int HalfWidth(const EllipseShape& e, int dy) {
  if (dy < 0) dy = -dy;
  if (dy > e.ry) return -1;
  const uint64_t twiceDy = 2 * static_cast<uint64_t>(dy);
  const uint64_t room = e.a2 * (e.b2 - twiceDy * twiceDy);  // 4 dx^2 b2 may reach this
  const auto fits = [&](uint64_t dx) { return 4 * dx * dx * e.b2 <= room; };
  const double estimate = std::sqrt(static_cast<double>(room) / (4.0 * static_cast<double>(e.b2)));
  int w = static_cast<int>(estimate);
  w = std::clamp(w, 0, e.rx);
  while (w < e.rx && fits(static_cast<uint64_t>(w) + 1)) ++w;
  while (w > 0 && !fits(static_cast<uint64_t>(w))) --w;
  return w;
}

// The half widths of the circles drawn most (the bodies' discs), worked out once by the
// compiler: kCircleHalfWidths[r][dy] is HalfWidth for rx = ry = r and 0 <= dy <= r. Going
// down the rows the width only shrinks, so each row starts from the one above.
constexpr int kTabledRadii = 64;
struct CircleHalfWidths {
  int8_t widths[kTabledRadii][kTabledRadii];
};
constexpr CircleHalfWidths MakeCircleHalfWidths() {
  CircleHalfWidths table{};
  for (int r = 0; r < kTabledRadii; ++r) {
    const uint64_t a2 = static_cast<uint64_t>(2 * r + 1) * static_cast<uint64_t>(2 * r + 1);
    int w = r;
    for (int dy = 0; dy <= r; ++dy) {
      const uint64_t twiceDy = 2 * static_cast<uint64_t>(dy);
      const uint64_t room = a2 * (a2 - twiceDy * twiceDy);
      while (w > 0 && 4 * static_cast<uint64_t>(w) * static_cast<uint64_t>(w) * a2 > room) --w;
      table.widths[r][dy] = static_cast<int8_t>(w);
    }
  }
  return table;
}
constexpr CircleHalfWidths kCircleHalfWidths = MakeCircleHalfWidths();

int RowHalfWidth(const EllipseShape& e, int dy) {
  if (e.rx != e.ry || e.rx >= kTabledRadii) return HalfWidth(e, dy);
  if (dy < 0) dy = -dy;
  if (dy > e.ry) return -1;
  return kCircleHalfWidths.widths[e.rx][dy];
}

}  // namespace

void DrawFilledEllipse(int16_t x, int16_t y, int16_t rx, int16_t ry) {
  if (rx < 0 || ry < 0) return;
  EllipseShape e{rx, ry, 0, 0};
  e.a2 = static_cast<uint64_t>(2 * rx + 1) * static_cast<uint64_t>(2 * rx + 1);
  e.b2 = static_cast<uint64_t>(2 * ry + 1) * static_cast<uint64_t>(2 * ry + 1);

  // Only the rows inside the clip rectangle are worked on.
  const int firstDy = std::max(-e.ry, graphics.clipTop - graphics.originY - y);
  const int lastDy = std::min(e.ry, graphics.clipBottom - graphics.originY - y);
  if (firstDy > lastDy) return;

  const uint8_t outline = graphics.drawColour;
  // A disc whose box lies inside the clip rectangle (the bodies' discs, drawn and erased
  // every step, and the object panel's picture) goes straight into the picture, a word at
  // a time: each row in the outline's colour, then its interior in the fill (solid, or
  // the pattern's row). The tiles marked are those of the row's pixels, as pixel by pixel.
  const int sx = x + graphics.originX;
  const bool whole = firstDy == -e.ry && lastDy == e.ry && sx - e.rx >= graphics.clipLeft &&
                     sx + e.rx <= graphics.clipRight;
  const uint64_t edge = PixelsOfColour(outline & 15);
  const uint64_t fill = PixelsOfColour(graphics.fillColour & 15);
  int above = RowHalfWidth(e, firstDy - 1);
  int here = RowHalfWidth(e, firstDy);
  for (int dy = firstDy; dy <= lastDy; ++dy) {
    const int below = RowHalfWidth(e, dy + 1);
    // A pixel of this row is interior when its left and right neighbours (|dx| < here)
    // and the pixels above and below (|dx| <= min(above, below)) are all in the set.
    const int inner = std::min({here - 1, above, below});
    const int row = y + dy;
    if (whole) {
      const int sy = row + graphics.originY;
      WriteFramebufferRun(sx - here, sx + here, sy, edge);
      if (inner >= 0) {
        WriteFramebufferRun(
            sx - inner, sx + inner, sy,
            graphics.fillIsPattern ? fill & kPixelMasks.masks[graphics.fillPattern[sy & 7]] : fill);
      }
    } else if (inner >= 0) {
      PlotFillSpan(row, x - inner, x + inner);
      PlotSpan(row, x - here, x - inner - 1, outline);
      PlotSpan(row, x + inner + 1, x + here, outline);
    } else {
      PlotSpan(row, x - here, x + here, outline);
    }
    above = here;
    here = below;
  }
}
