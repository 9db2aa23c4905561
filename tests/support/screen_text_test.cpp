#include "support/screen_text.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/text.h"
#include "screen/font.h"

namespace {

// A small picture of its own: the lit pixels as a set, text written into it from the font.
struct Picture {
  std::set<std::pair<int, int>> lit;

  void Write(int x, int y, std::string_view utf8) {
    const Text cp437 = Cp437(utf8);
    for (const char c : cp437.View()) {
      const uint8_t* rows = GlyphRows(static_cast<uint8_t>(c));
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
          if (rows[row] & (0x80 >> column)) lit.insert({x + column, y + row});
        }
      }
      x += kGlyphWidth;
    }
  }
  PixelLit Lit() const {
    return [this](int x, int y) { return lit.count({x, y}) != 0; };
  }
};

TEST(ScreenText, CellsReadAsTheirCharactersBlanksAsSpacesAndAnythingElseAsQuestionMarks) {
  Picture picture;
  picture.Write(3, 5, "Zoom=100");
  picture.Write(3 + 10 * 8, 5, "ö");
  picture.lit.insert({3 + 12 * 8 + 2, 5 + 3});  // a stray pixel in an otherwise blank cell
  picture.Write(3 + 13 * 8, 5, "E");
  picture.lit.erase({3 + 13 * 8 + 1, 5});  // the E loses a pixel
  EXPECT_EQ(ReadTextCells(picture.Lit(), 3, 5, 14), "Zoom=100  ö ??");
  EXPECT_EQ(ReadTextCells(picture.Lit(), 4, 5, 3), "???");  // one pixel off the cells
  EXPECT_EQ(ReadTextCells(picture.Lit(), 3, 5, 0), "");
}

TEST(ScreenText, FindTextGivesTheTopLeftOfTheFirstExactMatch) {
  Picture picture;
  picture.Write(13, 7, "Erde");
  picture.Write(301, 200, "Erde");
  picture.Write(5, 200, "Erde");
  picture.Write(100, 50, "Erdel");
  EXPECT_EQ(FindText(picture.Lit(), "Erde"), std::make_pair(13, 7));
  EXPECT_EQ(FindText(picture.Lit(), "Erdel"), std::make_pair(100, 50));
  EXPECT_EQ(FindText(picture.Lit(), "de"), std::make_pair(29, 7));
  EXPECT_EQ(FindText(picture.Lit(), "Erde zu"), std::nullopt);
  EXPECT_EQ(FindText(picture.Lit(), "Mars"), std::nullopt);
  // Only what lies wholly inside the searched area counts.
  EXPECT_EQ(FindText(picture.Lit(), "Erdel", 139, 480), std::nullopt);
  EXPECT_EQ(FindText(picture.Lit(), "Erdel", 140, 480), std::make_pair(100, 50));
  EXPECT_EQ(FindText(picture.Lit(), "Erdel", 640, 57), std::nullopt);
}

TEST(ScreenText, ANeighbouringPixelInsideTheCellSpoilsTheMatch) {
  Picture picture;
  picture.Write(40, 40, "Sonne");
  picture.lit.insert({40 + 4 * 8 + 7, 40 + 7});  // the last row and column of the final "e"
  EXPECT_EQ(FindText(picture.Lit(), "Sonne"), std::nullopt);
  EXPECT_EQ(FindText(picture.Lit(), "Sonn"), std::make_pair(40, 40));
  picture.lit.insert({39, 40});  // just left of the text: no matter
  EXPECT_EQ(FindText(picture.Lit(), "Sonn"), std::make_pair(40, 40));
}

}  // namespace
