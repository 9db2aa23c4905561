/*
 * Reads text from a picture by comparing blocks of pixels with the font's bitmaps. A PixelLit
 * predicate hides where the pixels come from, so the same matching works on the framebuffer and on
 * a screenshot. ReadTextCells goes from pixels to characters at known cells, while FindText goes
 * from characters to pixels and tries every position. Characters stay code page 437 bytes during
 * matching and become UTF-8 only for the result.
 */
#include "support/screen_text.h"

#include <array>
#include <cstdint>
#include <vector>

#include "base/text.h"
#include "screen/font.h"
#include "screen/framebuffer.h"

namespace {

using CellBits = std::array<uint8_t, kGlyphHeight>;

CellBits GlyphBits(uint8_t code) {
  const uint8_t* rows = GlyphRows(code);
  CellBits bits{};
  for (int row = 0; row < kGlyphHeight; ++row) bits[row] = rows[row];
  return bits;
}

CellBits ReadCell(const PixelLit& lit, int x, int y) {
  CellBits bits{};
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      // The leftmost pixel is the highest bit, as in the font rows: column 0 sets 0x80, column 7
      // sets 0x01.
      if (lit(x + column, y + row)) bits[row] |= static_cast<uint8_t>(0x80 >> column);
    }
  }
  return bits;
}

// The byte whose glyph the cell shows; the space wins over the other blank glyph.
std::optional<uint8_t> MatchGlyph(const CellBits& cell) {
  // Codes are tried in ascending order, so of two identical glyphs the lower code is returned.
  for (int code = 0; code < 256; ++code) {
    if (HasGlyph(static_cast<uint8_t>(code)) && GlyphBits(static_cast<uint8_t>(code)) == cell) {
      return static_cast<uint8_t>(code);
    }
  }
  return std::nullopt;
}

// Stops at the first pixel that differs, which keeps a search over the screen quick.
bool CellMatches(const PixelLit& lit, int x, int y, const CellBits& glyph) {
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      const bool set = (glyph[row] & (0x80 >> column)) != 0;
      if (lit(x + column, y + row) != set) return false;
    }
  }
  return true;
}

}  // namespace

std::string ReadTextCells(const PixelLit& lit, int x, int y, int cells) {
  std::string cp437;
  for (int i = 0; i < cells; ++i) {
    const std::optional<uint8_t> code = MatchGlyph(ReadCell(lit, x + i * kGlyphWidth, y));
    cp437 += static_cast<char>(code ? *code : '?');
  }
  // A code page 437 character takes at most 3 bytes in UTF-8; the second resize cuts the buffer to
  // the length really written.
  std::string utf8(cp437.size() * 3, '\0');
  utf8.resize(Cp437ToUtf8(cp437, utf8.data(), utf8.size()));
  return utf8;
}

bool FramebufferPixelLit(int x, int y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight && framebuffer[y][x] != 0;
}

std::string ReadFramebufferText(int x, int y, int cells) {
  return ReadTextCells(FramebufferPixelLit, x, y, cells);
}

std::optional<std::pair<int, int>> FindText(const PixelLit& lit, std::string_view utf8, int width,
                                            int height) {
  const Text cp437 = Cp437(utf8);
  // Without this, an empty text would have no glyph to fail on and would match at (0, 0).
  if (cp437.length == 0) return std::nullopt;
  std::vector<CellBits> glyphs;
  for (const char c : cp437.View()) glyphs.push_back(GlyphBits(static_cast<uint8_t>(c)));
  const int textWidth = static_cast<int>(glyphs.size()) * kGlyphWidth;
  for (int y = 0; y + kGlyphHeight <= height; ++y) {
    // The last start still holds the whole text: 5 characters are 40 pixels wide, so in a width of
    // 140 the last x is 100.
    for (int x = 0; x + textWidth <= width; ++x) {
      bool found = true;
      for (std::size_t i = 0; found && i < glyphs.size(); ++i) {
        found = CellMatches(lit, x + static_cast<int>(i) * kGlyphWidth, y, glyphs[i]);
      }
      if (found) return std::make_pair(x, y);
    }
  }
  return std::nullopt;
}

std::string Utf8(std::string_view cp437) {
  std::string utf8(cp437.size() * 3, '\0');
  utf8.resize(Cp437ToUtf8(cp437, utf8.data(), utf8.size()));
  return utf8;
}

std::set<int> ColoursIn(int x1, int y1, int x2, int y2) {
  std::set<int> colours;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) colours.insert(framebuffer[y][x]);
  }
  return colours;
}
