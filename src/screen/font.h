#pragma once
// The program's own 8 x 8 bitmap font for code page 437 text, with strokes one pixel wide.
// Capitals and digits stand in rows 0 to 6 and columns 1 to 5 (M and W in 0 to 6), so the
// last row and the outer columns space the characters and the lines; lower case has an
// x-height of five rows and the descenders use the last row.
#include <cstdint>

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 8;

// The 8 rows of the glyph for a code page 437 byte, top row first, high bit the leftmost
// pixel. A byte the font does not cover shows a small hollow box, so that it is seen.
const uint8_t* GlyphRows(uint8_t code);

// False for the bytes that show the hollow box.
bool HasGlyph(uint8_t code);
