#include <gtest/gtest.h>

#include <set>

#include "panels/date_line.h"
#include "panels/panel_metrics.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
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
  view.demoMode = true;
  date = {1974, 12, 19, 0, 0, 0};
  DrawDate();
  date = {1975, 2, 8, 0, 0, 0};
  DrawDate();
  EXPECT_EQ(ReadFramebufferText(0, 0, 11), " 8. 2.1975 ");
  EXPECT_EQ(ColoursIn(0, 0, 639, 479), (std::set<int>{0, 7}));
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
