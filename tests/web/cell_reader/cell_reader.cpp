// The native tests' cell reader (tests/support/screen_text.cpp, matching 8 x 8 cells
// against the program's font) as a small module for node, so that the browser tests read
// the canvas exactly as the native tests read the framebuffer. JavaScript writes a picture
// of palette indices into the buffer, then reads text off it.
#include <cstdint>
#include <optional>
#include <string>

#include "support/screen_text.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
uint8_t picture[kHeight][kWidth];
int litColour = -1;  // -1: every colour but 0 is lit
std::string lastText;

bool Lit(int x, int y) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return false;
  return litColour < 0 ? picture[y][x] != 0 : picture[y][x] == litColour;
}

}  // namespace

extern "C" {

uint8_t* CellReaderPicture() { return &picture[0][0]; }

// Which pixels count as written: one colour only, or (-1) every colour but black.
void CellReaderLitColour(int colour) { litColour = colour; }

// The cells at (x + 8 i, y) as UTF-8: ' ' for a blank cell, '?' for one that is no glyph.
const char* CellReaderRead(int x, int y, int cells) {
  lastText = ReadTextCells(Lit, x, y, cells);
  return lastText.c_str();
}

// Where the UTF-8 text is written first (row by row): y * 640 + x, or -1.
int CellReaderFind(const char* utf8) {
  const std::optional<std::pair<int, int>> at = FindText(Lit, utf8, kWidth, kHeight);
  return at ? at->second * kWidth + at->first : -1;
}
}
