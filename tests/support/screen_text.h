#pragma once
// Reads text back off a picture by matching 8 x 8 cells exactly against the font, so that
// a test can say what the screen shows ("Zeit-Schritt=24 h") instead of counting pixels.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

using PixelLit = std::function<bool(int x, int y)>;  // true when the pixel is not background

// The cells at (x + 8 i, y), i = 0 .. cells - 1, as UTF-8. A blank cell reads as ' ', a
// cell that matches no glyph as '?'.
std::string ReadTextCells(const PixelLit& lit, int x, int y, int cells);

// A framebuffer pixel is lit when its colour is not 0; outside the screen nothing is lit.
bool FramebufferPixelLit(int x, int y);
std::string ReadFramebufferText(int x, int y, int cells);  // ReadTextCells on the framebuffer

// The top-left corner of the first place (row by row, then left to right) where utf8 is
// written in the font, at any pixel position inside width x height; the cells must
// match exactly.
std::optional<std::pair<int, int>> FindText(const PixelLit& lit, std::string_view utf8,
                                            int width = 640, int height = 480);

// Code page 437 text as UTF-8, for comparing with the literals of a test.
std::string Utf8(std::string_view cp437);

// The colours of the framebuffer in the rectangle from (x1, y1) to (x2, y2), corners included.
std::set<int> ColoursIn(int x1, int y1, int x2, int y2);
