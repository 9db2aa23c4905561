#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "panels/date_line.h"
#include "panels/panel_metrics.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_defaults.h"
#include "support/screen_text.h"
#include "view/view_settings.h"

namespace {

class DrawDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFromDefaults();
    OpenGraphics(9, 2, "");
    metrics.charWidth = static_cast<uint8_t>(MeasureTextWidth(" "));
  }
  void TearDown() override { CloseGraphics(); }
};

TEST_F(DrawDateTest, PanelLineShowsTwoCharacterDayAndMonthInWhite) {
  date = {1975, 1, 5, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(435, 0, 18), "Datum:  5. 1.1975 ");
  EXPECT_EQ(ColoursIn(435, 0, 639, 8), (std::set<int>{0, 15}));
  EXPECT_EQ(ColoursIn(0, 0, 434, 479), (std::set<int>{0}));

  // The next date wipes the old digits first; the wider one is fully replaced.
  date = {1974, 12, 19, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(435, 0, 18), "Datum: 19.12.1974 ");
  date = {1976, 3, 1, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(435, 0, 18), "Datum:  1. 3.1976 ");
}

TEST_F(DrawDateTest, DemoModeShowsTheBareDateTopLeftInLightGrey) {
  mode.activity = Activity::kDemo;
  date = {1974, 12, 19, 0, 0, 0};
  DrawDate();
  date = {1975, 2, 8, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(0, 0, 11), " 8. 2.1975 ");
  EXPECT_EQ(ColoursIn(0, 0, 639, 479), (std::set<int>{0, 7}));
}

// Each date wipes what the one before drew, however long: the years past 9999 and below
// -999 (a step backwards), up to the ends of the calendar's 32-bit year. Read off the
// cells, an overdrawn digit would not match the font.
TEST_F(DrawDateTest, ALongerOrShorterYearLeavesNoDigitBehind) {
  struct Case {
    SimDate before, after;
    const char* panel;  // the panel's line, 25 cells
    const char* demo;   // the bare date in demo mode, 18 cells
  };
  const Case cases[] = {
      {{9999, 12, 31}, {10000, 1, 1}, "Datum:  1. 1.10000       ", " 1. 1.10000       "},
      {{10000, 6, 1}, {10001, 6, 1}, "Datum:  1. 6.10001       ", " 1. 6.10001       "},
      {{10000, 1, 1}, {9999, 12, 31}, "Datum: 31.12.9999        ", "31.12.9999        "},
      {{99999, 3, 4}, {100000, 3, 5}, "Datum:  5. 3.100000      ", " 5. 3.100000      "},
      {{-1000, 1, 1}, {-999, 12, 31}, "Datum: 31.12.-999        ", "31.12.-999        "},
      {{INT32_MIN, 12, 31}, {1975, 1, 5}, "Datum:  5. 1.1975        ", " 5. 1.1975        "},
      {{1975, 1, 5}, {INT32_MIN, 12, 31}, "Datum: 31.12.-2147483648 ", "31.12.-2147483648 "},
      {{INT32_MAX, 12, 31}, {-1, 1, 1}, "Datum:  1. 1.-1          ", " 1. 1.-1          "},
  };
  for (const Case& c : cases) {
    for (const bool demo : {false, true}) {
      ClearScreen();
      mode.activity = demo ? Activity::kDemo : Activity::kNormal;
      date = c.before;
      DrawDate();
      date = c.after;
      DrawDate();
      if (demo) {
        EXPECT_EQ(ReadFramebufferText(0, 0, 18), c.demo);
        EXPECT_EQ(ColoursIn(0, 0, 639, 479), (std::set<int>{0, 7})) << c.demo;
      } else {
        EXPECT_EQ(ReadFramebufferText(435, 0, 25), c.panel);
        EXPECT_EQ(ColoursIn(0, 0, 639, 479), (std::set<int>{0, 15})) << c.panel;
      }
    }
  }
}

// In demo mode the date lies over the scene: its wipe takes no more of the scene than a
// four-digit year's date needs, or the longer date drawn just before.
TEST_F(DrawDateTest, DemoModeWipesOnlyTheCellsOfTheDateBefore) {
  mode.activity = Activity::kDemo;
  const auto sceneLeft = [] {
    SetSolidFill(9);
    FillBar(0, 0, 200, 8);
  };
  sceneLeft();
  date = {1975, 2, 8, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ColoursIn(81, 0, 200, 8), (std::set<int>{9})) << "right of a four-digit year's box";
  EXPECT_EQ(ColoursIn(0, 0, 80, 8), (std::set<int>{0, 7}));

  date = {-2147483647 - 1, 12, 31, 0, 0, 0};
  DrawDate();
  sceneLeft();
  date = {1975, 2, 9, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(0, 0, 17), " 9. 2.1975       ");
  EXPECT_EQ(ColoursIn(137, 0, 200, 8), (std::set<int>{9})) << "right of the long date's box";
}

// The date line draws nothing else, and leaves white text and a solid black fill.
TEST_F(DrawDateTest, DrawsOnlyTheDateAndLeavesWhiteDrawingAndSolidBlackFill) {
  AddBody(Text::FromBytes("Sonne"), 0, 2e30, 0, 14, 16);
  SetSolidFill(4);
  SetDrawColour(2);
  DrawDate();
  EXPECT_EQ(ColoursIn(0, 9, 639, 479), (std::set<int>{0})) << "no object panel below it";

  SetSolidFill(4);
  FillBar(100, 100, 110, 110);
  DrawDate();
  FillBar(100, 100, 105, 110);
  DrawLine(100, 200, 110, 200);
  EXPECT_EQ(framebuffer[105][102], 0);
  EXPECT_EQ(framebuffer[105][108], 4);
  EXPECT_EQ(framebuffer[200][105], 15);
}

}  // namespace
