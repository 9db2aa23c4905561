#pragma once
// Set-up and screen readers shared by the panel and Kepler tests.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text.h"
#include "driver/main_loop.h"
#include "panels/panel_metrics.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/sim_defaults.h"
#include "sim/solar_system.h"
#include "support/screen_text.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

// The start values, an open screen and the units.
inline void StartPanels() {
  StartFromDefaults();
  OpenGraphics(9, 2, "");
  ResetInput();
  DefineUnits();
}

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { StartPanels(); }
  void TearDown() override {
    CloseGraphics();
    ResetInput();
  }
};

// Text written in one colour, read with every other colour as background: letters
// drawn across lines of another colour still read.
inline std::string ReadTextInColour(int x, int y, int cells, uint8_t colour) {
  return ReadTextCells(
      [colour](int px, int py) {
        return px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight &&
               framebuffer[py][px] == colour;
      },
      x, y, cells);
}
