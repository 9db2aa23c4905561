/*
 * Text is drawn into the headless framebuffer and compared pixel by pixel with the font's row
 * bytes, or read back from the screen as characters. The fixture opens a fresh screen for the
 * drawing tests; the FontArt tests look at the glyph rows alone and need none. Viewport, alignment
 * and colour are drawing state that must be set before DrawText, which takes code page 437 bytes,
 * so UTF-8 literals with other than ASCII characters go through Cp437 first. Tests that draw
 * several pictures clear the screen in between, or an earlier text could be found in place of the
 * new one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/headless/headless.h"
#include "screen/font.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "support/screen_text.h"

namespace {

// The copy stays as it was while the screen changes, so two pictures can be compared. It runs row
// after row, which needs the framebuffer's rows to lie directly behind one another.
std::vector<uint8_t> Snapshot() {
  return std::vector<uint8_t>(&framebuffer[0][0],
                              &framebuffer[0][0] + kScreenWidth * kScreenHeight);
}

uint8_t SnapshotPixel(const std::vector<uint8_t>& picture, int x, int y) {
  // With 640 pixels a row, (210, 105) is element 105 * 640 + 210 = 67410.
  return picture[static_cast<std::size_t>(y) * kScreenWidth + x];
}

// The highest bit is the leftmost pixel: column 0 tests 0x80, column 7 tests 0x01. Column and row
// must both be 0 to 7.
bool GlyphBit(uint8_t code, int column, int row) {
  return (GlyphRows(code)[row] & (0x80 >> column)) != 0;
}

// Paints the screen directly, so that these tests need no other primitive.
void PaintRect(int x1, int y1, int x2, int y2, uint8_t colour) {
  // Both corners belong to the rectangle: (0, 0) to (40, 15) is 41 by 16 pixels.
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) WriteFramebufferPixel(x, y, colour);
  }
}

class TextDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    OpenGraphics(9, 2, "");
  }
  void TearDown() override { CloseGraphics(); }
};

TEST_F(TextDrawTest, EveryTextIsEightPerCharacterWideAndEightHigh) {
  EXPECT_EQ(MeasureTextWidth(" "), 8);
  EXPECT_EQ(MeasureTextHeight(" "), 8);
  // An empty text has no width but still the height of a line.
  EXPECT_EQ(MeasureTextWidth(""), 0);
  EXPECT_EQ(MeasureTextHeight(""), 8);
  EXPECT_EQ(MeasureTextWidth("Zeit"), 32);
  EXPECT_EQ(MeasureTextHeight("Zeit-Schritt=24 h"), 8);
  EXPECT_EQ(MeasureTextWidth(Cp437("Fläche")), 48);  // ä is one byte
}

TEST_F(TextDrawTest, OnlyTheSetPixelsAreDrawnInTheDrawingColour) {
  // The patch reaches beyond the text on all sides, so a glyph's unset pixels must show 4 and not
  // black.
  PaintRect(0, 0, 40, 15, 4);
  SetDrawColour(14);
  DrawText(4, 4, "Ag");
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 48; ++x) {
      const int cell = (x - 4) / 8;
      const bool inText = x >= 4 && x < 20 && y >= 4 && y < 12;
      // The cell runs up to 5 in this loop, past the two letters, so inText has to be tested
      // before "Ag"[cell] is read. At x = 13 the offset is 9: cell 1, the 'g', and its column 1.
      const bool set = inText && GlyphBit("Ag"[cell], (x - 4) % 8, y - 4);
      const uint8_t background = (x <= 40 && y <= 15) ? 4 : 0;
      ASSERT_EQ(framebuffer[y][x], set ? 14 : background) << x << "," << y;
    }
  }
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextBoxAroundThePoint) {
  // "AB" is 16 x 8: centre moves by 8 and 4, right and bottom by the whole size.
  const struct {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    int left, top;
  } cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 100, 60},
      {HorizontalAlign::Centre, VerticalAlign::Centre, 92, 56},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 84, 52},
      {HorizontalAlign::Centre, VerticalAlign::Top, 92, 60},
      {HorizontalAlign::Right, VerticalAlign::Top, 84, 60},
      {HorizontalAlign::Left, VerticalAlign::Centre, 100, 56},
      {HorizontalAlign::Left, VerticalAlign::Bottom, 100, 52},
  };
  for (const auto& c : cases) {
    ClearScreen();
    SetTextAlign(c.horizontal, c.vertical);
    DrawText(100, 60, "AB");
    const auto found = FindText(FramebufferPixelLit, "AB");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, std::make_pair(c.left, c.top))
        << static_cast<int>(c.horizontal) << " " << static_cast<int>(c.vertical);
  }
  // A single letter centred on a point, as the axis cross writes its X, Y and Z.
  ClearScreen();
  // The table's last row asked for left and bottom, so the alignment is set anew. Half of 8 is 4,
  // which takes (595, 445) to (591, 441).
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
  DrawText(595, 445, "Z");
  EXPECT_EQ(FindText(FramebufferPixelLit, "Z"), std::make_pair(591, 441));
}

TEST_F(TextDrawTest, TextIsPlacedInTheViewportAndClippedToIt) {
  // Text coordinates count from the viewport's corner: (10, 5) lands at (210, 105). The last
  // argument turns clipping on.
  SetClipViewport(200, 100, 260, 140, true);
  DrawText(10, 5, "Hi");
  EXPECT_EQ(FindText(FramebufferPixelLit, "Hi"), std::make_pair(210, 105));

  // Texts over every edge of the viewport: inside it they look as if drawn without
  // clipping, outside it nothing is drawn.
  const auto drawAcrossTheEdges = [] {
    // The viewport is 61 by 41 pixels. "Xy" crosses its left and top edges, "Qg" the right and
    // bottom, "Mm" (columns -13 to 2) the left, and "W" (rows 37 to 44) the bottom. The alignment
    // is set first because the second run would otherwise start with the centring the first one
    // left behind.
    SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
    DrawText(-4, -3, "Xy");
    DrawText(55, 36, "Qg");
    SetTextAlign(HorizontalAlign::Right, VerticalAlign::Bottom);
    DrawText(3, 30, "Mm");
    SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
    DrawText(30, 41, "W");
  };
  ClearScreen();
  SetClipViewport(200, 100, 260, 140, false);
  drawAcrossTheEdges();
  const std::vector<uint8_t> unclipped = Snapshot();
  ClearScreen();
  SetClipViewport(200, 100, 260, 140, true);
  drawAcrossTheEdges();
  int insidePixels = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= 200 && x <= 260 && y >= 100 && y <= 140;
      const uint8_t expected = inside ? SnapshotPixel(unclipped, x, y) : 0;
      insidePixels += inside && expected != 0;
      ASSERT_EQ(framebuffer[y][x], expected) << x << "," << y;
    }
  }
  // Guards against an empty comparison: had neither pass drawn anything, the pixels would all have
  // matched.
  EXPECT_GT(insidePixels, 20);

  // Far outside, also where 16-bit sums would wrap: nothing at all.
  ClearScreen();
  SetClipViewport(0, 0, ScreenMaxX(), ScreenMaxY(), true);
  // The second letter would start at 32768, one past the 16-bit range. Right-aligned at -32768,
  // the 24 pixels of "ABC" would wrap to 32744.
  DrawText(32760, 32760, "ABC");
  DrawText(-32768, -32768, "ABC");
  SetTextAlign(HorizontalAlign::Right, VerticalAlign::Bottom);
  DrawText(-32768, -32768, "ABC");
  EXPECT_EQ(Snapshot(), std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0));
}

TEST_F(TextDrawTest, DrawingAgainInColourZeroRestoresThePicture) {
  // Erasing paints black and brings nothing back, so the texts must keep clear of both rectangles.
  // Those at y = 290 end in row 297, above row 300, and the one aligned to the bottom at 478 ends
  // in row 477, above the line in 479.
  PaintRect(300, 300, 400, 340, 2);
  PaintRect(0, 479, 639, 479, 9);
  const std::vector<uint8_t> before = Snapshot();

  using H = HorizontalAlign;
  using V = VerticalAlign;
  const struct {
    // Left, top, right and bottom; x and y below count from its corner. In the last row (90, 35)
    // becomes (190, 85), so that text is cut after column 200 and row 90. Erasing must respect the
    // same cut.
    int16_t viewport[4];
    H horizontal;
    V vertical;
    int16_t x, y;
    const char* utf8;
    uint8_t colour;
  } texts[] = {
      {{0, 0, 639, 479}, H::Left, V::Top, 435, 290, "Zeit-Schritt=24 h", 15},
      {{0, 0, 639, 479}, H::Left, V::Top, 300, 290, "Fläche pro Zeit", 14},
      {{0, 0, 430, 479}, H::Left, V::Top, 420, 10, "■ Sonne", 12},
      {{0, 0, 430, 479}, H::Centre, V::Centre, 1, 1, "Y", 14},
      {{0, 0, 639, 479}, H::Right, V::Bottom, 639, 478, "l=  86.7°", 7},
      {{100, 50, 200, 90}, H::Left, V::Top, 90, 35, "m= 5.975∙10^24", 15},
  };
  // Both passes set the same viewport, alignment and position and differ in colour alone, so the
  // second covers exactly the pixels of the first.
  const auto drawAll = [&](bool erase) {
    for (const auto& t : texts) {
      SetClipViewport(t.viewport[0], t.viewport[1], t.viewport[2], t.viewport[3], true);
      SetTextAlign(t.horizontal, t.vertical);
      SetDrawColour(erase ? 0 : t.colour);
      DrawText(t.x, t.y, Cp437(t.utf8));
    }
  };
  drawAll(false);
  // Without this, a DrawText that drew nothing would pass the test.
  ASSERT_NE(Snapshot(), before);
  drawAll(true);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TextDrawTest, EveryGlyphReadsBackAsItsCharacter) {
  int covered = 0;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    ClearScreen();
    // There is no terminating zero; the view carries the length 1, so byte 0 is drawn like the
    // others.
    const char text[1] = {static_cast<char>(byte)};
    DrawText(16, 16, std::string_view(text, 1));
    if (!HasGlyph(byte)) {
      // The hollow box: visible, and taken for no character.
      EXPECT_EQ(ReadFramebufferText(16, 16, 1), "?") << code;
      EXPECT_NE(Snapshot(), std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0)) << code;
      continue;
    }
    ++covered;
    // 0xFF is the second blank glyph. On the screen it can't be told from a space, so it reads
    // back as one.
    const std::string expected = code == 0xFF ? " " : Utf8(std::string_view(text, 1));
    EXPECT_EQ(ReadFramebufferText(16, 16, 1), expected) << "byte " << code;
  }
  // Printable ASCII, and the code page 437 letters of the languages and the signs.
  EXPECT_EQ(covered, 95 + 36);
}

TEST_F(TextDrawTest, PanelTextsReadBackAsWritten) {
  const char* texts[] = {
      "Fläche pro Zeit",   "m= 5.975∙10^24 kg", "l=  86.7°  b=  0.0°",       "■ Sonne",
      "Datum: 19.12.1974", "+/- W1=0°",         "Drücken Sie eine Taste um", "Größe: 3·10² ÄÖÜ é"};
  const int x = 275;
  int y = 0;
  for (const char* utf8 : texts) {
    // Reading takes a number of character cells, which is the length in code page 437: "Fläche pro
    // Zeit" has 15 bytes there but 16 in UTF-8.
    const Text cp437 = Cp437(utf8);
    DrawText(x, y, cp437);
    EXPECT_EQ(ReadFramebufferText(x, y, cp437.length), utf8);
    EXPECT_EQ(FindText(FramebufferPixelLit, utf8), std::make_pair(x, y));
    // Eight rows of text and three empty ones. Neither x = 275 nor most of these y values are
    // multiples of 8, so reading can't rely on a fixed character grid.
    y += 11;
  }
}

TEST(FontArt, CapitalsAndDigitsStandInSevenRowsAndFiveColumns) {
  std::string tall;
  for (char c = 'A'; c <= 'Z'; ++c) tall += c;
  for (char c = '0'; c <= '9'; ++c) tall += c;
  tall += Cp437("ÄÖÜ").View();
  for (const char c : tall) {
    const uint8_t* rows = GlyphRows(static_cast<uint8_t>(c));
    EXPECT_NE(rows[0], 0) << c;
    EXPECT_NE(rows[6], 0) << c;
    EXPECT_EQ(rows[7], 0) << c;
    // Columns 1 to 5; only M and W are wide enough to need columns 0 and 6.
    const uint8_t outside = (c == 'M' || c == 'W') ? 0x01 : 0x83;
    // Mask 0x83 covers columns 0, 6 and 7, and 0x01 covers column 7 alone. Column 7 stays empty
    // even for M and W, which keeps a gap to the next letter.
    for (int row = 0; row < kGlyphHeight; ++row)
      EXPECT_EQ(rows[row] & outside, 0) << c << " row " << row;
  }
}

TEST(FontArt, StrokesAreOnePixelWide) {
  // A stroke two pixels wide shows as a 2 x 2 block of set pixels; only the filled square
  // and the bullet operator, a dot that must stay visible, are made of such blocks.
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    if (!HasGlyph(byte) || byte == 0xFE || byte == 0xF9) continue;
    // The block reaches one row down and one column right, so both loops stop one short of the
    // edge.
    for (int row = 0; row + 1 < kGlyphHeight; ++row) {
      for (int column = 0; column + 1 < kGlyphWidth; ++column) {
        EXPECT_FALSE(GlyphBit(byte, column, row) && GlyphBit(byte, column + 1, row) &&
                     GlyphBit(byte, column, row + 1) && GlyphBit(byte, column + 1, row + 1))
            << "byte " << code << " at " << column << "," << row;
      }
    }
  }
  const auto pixelCount = [](uint8_t code) {
    int count = 0;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int column = 0; column < kGlyphWidth; ++column) count += GlyphBit(code, column, row);
    return count;
  };
  EXPECT_EQ(pixelCount(0xF9), 4);  // ∙
  EXPECT_EQ(pixelCount(0xFA), 1);  // ·
}

TEST(FontArt, LowerCaseHasItsXHeightAscendersAndDescenders) {
  for (const char c : std::string_view("acemnorsuvwxz")) {
    const uint8_t* rows = GlyphRows(static_cast<uint8_t>(c));
    // Small letters stand in rows 2 to 6; row 7 is left to the descenders. The letters i and t are
    // in none of the three lists, so this test asks nothing of them.
    EXPECT_EQ(rows[0] | rows[1] | rows[7], 0) << c;
    EXPECT_NE(rows[2], 0) << c;
    EXPECT_NE(rows[6], 0) << c;
  }
  for (const char c : std::string_view("bdfhkl")) {
    EXPECT_NE(GlyphRows(static_cast<uint8_t>(c))[0], 0) << c;
    EXPECT_EQ(GlyphRows(static_cast<uint8_t>(c))[7], 0) << c;
  }
  for (const char c : std::string_view("gjpqy")) {
    EXPECT_NE(GlyphRows(static_cast<uint8_t>(c))[7], 0) << c;
  }
}

TEST(FontArt, NoTwoGlyphsLookAlikeButTheTwoSpaces) {
  for (int a = 0; a < 256; ++a) {
    if (!HasGlyph(static_cast<uint8_t>(a))) continue;
    const bool blank = a == ' ' || a == 0xFF;
    bool empty = true;
    for (int row = 0; row < kGlyphHeight; ++row)
      empty = empty && GlyphRows(static_cast<uint8_t>(a))[row] == 0;
    // Works both ways: a blank must have no pixel, and any other glyph must have at least one.
    EXPECT_EQ(empty, blank) << a;
    // Starting at a + 1 compares each pair once, and makes the space the smaller code in the one
    // pair that is let through.
    for (int b = a + 1; b < 256; ++b) {
      if (!HasGlyph(static_cast<uint8_t>(b)) || (a == ' ' && b == 0xFF)) continue;
      EXPECT_NE(std::memcmp(GlyphRows(static_cast<uint8_t>(a)), GlyphRows(static_cast<uint8_t>(b)),
                            kGlyphHeight),
                0)
          << a << " and " << b;
    }
  }
}

}  // namespace
