#include "platform/web/web_panel_text.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "screen/font.h"
#include "screen/framebuffer.h"

namespace {

// Enough because cells in a row never overlap: with glyphs 8 pixels wide, (640 - 432) / 8 = 26.
constexpr int kCellsInRow = (kScreenWidth - kPanelTextLeft) / kGlyphWidth;

struct Cell {
  int16_t x;
  uint8_t code;
  uint8_t colour;
};

// The cells whose top edge is on the row's pixel line, left to right; at most one glyph's
// width apart, since a glyph drawn over another replaces it.
struct Row {
  int count = 0;
  Cell cells[kCellsInRow];
};

Row rows[kScreenHeight];

bool DrawsNothing(uint8_t code) {
  const uint8_t* glyph = GlyphRows(code);
  return std::all_of(glyph, glyph + kGlyphHeight, [](uint8_t bits) { return bits == 0; });
}

void RemoveAt(Row& row, int index) {
  std::copy(row.cells + index + 1, row.cells + row.count, row.cells + index);
  --row.count;
}

// Every cell whose box overlaps the glyph box at (x, y).
void RemoveOverlapping(int x, int y) {
  // A box of the same height overlaps this one when its top is less than a glyph's height away,
  // above or below.
  const int first = std::max(0, y - kGlyphHeight + 1);
  const int last = std::min(kScreenHeight - 1, y + kGlyphHeight - 1);
  for (int r = first; r <= last; ++r) {
    Row& row = rows[r];
    // Backwards, because RemoveAt moves the later cells down and those have been tested already.
    for (int i = row.count - 1; i >= 0; --i) {
      if (row.cells[i].x > x - kGlyphWidth && row.cells[i].x < x + kGlyphWidth) RemoveAt(row, i);
    }
  }
}

void Insert(Row& row, Cell cell) {
  if (row.count == kCellsInRow) return;  // cannot happen: the cells do not overlap
  int at = row.count;
  while (at > 0 && row.cells[at - 1].x > cell.x) --at;
  // The ranges overlap and move right, so the copy has to start from the end.
  std::copy_backward(row.cells + at, row.cells + row.count, row.cells + row.count + 1);
  row.cells[at] = cell;
  ++row.count;
}

// Cells never overlap (each one drawn took away those under its box), so the only cell
// under a glyph drawn again where it already stands is itself: nothing changes.
bool AlreadyThere(const Row& row, Cell cell) {
  for (int i = 0; i < row.count && row.cells[i].x <= cell.x; ++i) {
    const Cell& there = row.cells[i];
    if (there.x == cell.x) return there.code == cell.code && there.colour == cell.colour;
  }
  return false;
}

bool StillShown(const uint8_t* shown, const Cell& cell, int y) {
  const uint8_t* glyph = GlyphRows(cell.code);
  for (int r = 0; r < kGlyphHeight; ++r) {
    for (int c = 0; c < kGlyphWidth; ++c) {
      // Only the glyph's set pixels count; the background between them may have any colour.
      if ((glyph[r] & (0x80 >> c)) == 0) continue;
      const int px = cell.x + c;
      const int py = y + r;
      if (px >= kScreenWidth || py >= kScreenHeight) return false;  // partly off the screen
      if (shown[py * kScreenWidth + px] != cell.colour) return false;
    }
  }
  return true;
}

}  // namespace

void PanelTextClear() {
  for (Row& row : rows) row.count = 0;
}

void PanelTextDrawn(int16_t x, int16_t y, uint8_t colour, std::string_view cp437) {
  if (y < 0 || y >= kScreenHeight) return;
  int cellX = x;
  for (const char c : cp437) {
    const auto code = static_cast<uint8_t>(c);
    const bool inColumn = cellX >= kPanelTextLeft && cellX < kScreenWidth;
    const Cell cell{static_cast<int16_t>(cellX), code, colour};
    if (inColumn && !DrawsNothing(code) && !AlreadyThere(rows[y], cell)) {
      RemoveOverlapping(cellX, y);
      if (colour != 0) Insert(rows[y], cell);
    }
    cellX += kGlyphWidth;
    if (cellX >= kScreenWidth) break;
  }
}

std::size_t PanelTextRows(const uint8_t* shown, char* out, std::size_t capacity) {
  std::size_t length = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    Row& row = rows[y];
    for (int i = row.count - 1; i >= 0; --i) {
      if (!StillShown(shown, row.cells[i], y)) RemoveAt(row, i);
    }
    if (row.count == 0) continue;
    Text text;
    // Starting at the first cell gives no leading blanks. Gaps round to the nearest cell: with
    // 8-pixel glyphs, 20 pixels give (20 + 4) / 8 = 3 blanks, 3 pixels none.
    int end = row.cells[0].x;
    for (int i = 0; i < row.count; ++i) {
      const Cell& cell = row.cells[i];
      // A gap of whole cells is that many blanks.
      for (int blanks = (cell.x - end + kGlyphWidth / 2) / kGlyphWidth; blanks > 0; --blanks) {
        text.Append(' ');
      }
      text.Append(static_cast<char>(cell.code));
      end = cell.x + kGlyphWidth;
    }
    char line[32 + 4 * Text::kCapacity];
    const int head = std::snprintf(line, sizeof line, "%d %d ", y, row.cells[0].x);
    std::size_t lineLength = static_cast<std::size_t>(head);
    // The byte held back is for the line end.
    lineLength += Cp437ToUtf8(text.View(), line + lineLength, sizeof line - lineLength - 1);
    line[lineLength++] = '\n';
    // Goes on instead of stopping, since a shorter row further down may still fit.
    if (length + lineLength > capacity) continue;
    std::copy(line, line + lineLength, out + length);
    length += lineLength;
  }
  return length;
}
