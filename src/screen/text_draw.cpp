#include <bit>

#include "screen/backend.h"
#include "screen/font.h"
#include "screen/graphics.h"
#include "screen/raster.h"

namespace {

int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * kGlyphWidth; }

// A glyph whose whole box lies inside the clip rectangle, at screen pixel (sx, sy): its
// set pixels go straight into the picture, a row at a time as one word (the unset pixels
// keep theirs). Its box lies in one or two rows of tiles; each is marked where the rows
// in it set pixels (exactly the tiles a pixel-by-pixel write would mark).
void WriteWholeGlyph(const uint8_t* rows, int sx, int sy, uint8_t colour) {
  const uint64_t ink = PixelsOfColour(colour);
  const int firstTileRow = sy / kTileSize;
  uint8_t setInTileRow[2] = {0, 0};
  for (int row = 0; row < kGlyphHeight; ++row) {
    const uint8_t bits = rows[row];
    if (bits == 0) continue;
    BlendPixels(&framebuffer[sy + row][sx], ink, kPixelMasks.masks[bits]);
    setInTileRow[(sy + row) / kTileSize - firstTileRow] |= bits;
  }
  for (int k = 0; k < 2; ++k) {
    const uint8_t bits = setInTileRow[k];
    if (bits == 0) continue;
    MarkTilesOfRun(sx + std::countl_zero(bits), sx + kGlyphWidth - 1 - std::countr_zero(bits),
                   (firstTileRow + k) * kTileSize);
  }
}

bool GlyphInsideClip(int sx, int sy) {
  return sx >= graphics.clipLeft && sx + kGlyphWidth - 1 <= graphics.clipRight &&
         sy >= graphics.clipTop && sy + kGlyphHeight - 1 <= graphics.clipBottom;
}

}  // namespace

int16_t MeasureTextWidth(std::string_view text) { return static_cast<int16_t>(TextWidth(text)); }

// One line of the fixed 8 x 8 font is 8 pixels high, whatever it holds (also when empty).
int16_t MeasureTextHeight(std::string_view /*text*/) { return kGlyphHeight; }

// The text's box is width x 8 pixels, its top-left corner placed from (x, y) by the
// alignment: left x, centre x - width / 2, right x - width (the box ends just left of x);
// top y, centre y - 8 / 2 = y - 4, bottom y - 8 (the box ends just above y).
// Only the set pixels are drawn, so drawing the same text again in colour 0 erases it.
// Text set as a line (left and top aligned) goes to the backend as text too; a centred label
// belongs to a picture (the axis cross's letters).
void DrawText(int16_t x, int16_t y, std::string_view text) {
  const int width = TextWidth(text);
  int left = x;
  if (graphics.alignHorizontal == HorizontalAlign::Centre) left = x - width / 2;
  if (graphics.alignHorizontal == HorizontalAlign::Right) left = x - width;
  int top = y;
  if (graphics.alignVertical == VerticalAlign::Centre) top = y - kGlyphHeight / 2;
  if (graphics.alignVertical == VerticalAlign::Bottom) top = y - kGlyphHeight;

  const uint8_t colour = graphics.drawColour;
  for (const char c : text) {
    const uint8_t* rows = GlyphRows(static_cast<uint8_t>(c));
    const int sx = left + graphics.originX;
    const int sy = top + graphics.originY;
    if (GlyphInsideClip(sx, sy)) {
      WriteWholeGlyph(rows, sx, sy, colour & 15);
      left += kGlyphWidth;
      continue;
    }
    for (int row = 0; row < kGlyphHeight; ++row) {
      const uint8_t bits = rows[row];
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (bits & (0x80 >> column)) PlotPixel(left + column, top + row, colour);
      }
    }
    left += kGlyphWidth;
  }
  if (graphics.alignHorizontal == HorizontalAlign::Left &&
      graphics.alignVertical == VerticalAlign::Top) {
    PlatformTextDrawn(static_cast<int16_t>(x + graphics.originX),
                      static_cast<int16_t>(y + graphics.originY), colour, text);
  }
}
