// A step far too large for the orbits (speed=2000) flings the bodies out until their
// positions and velocities are no numbers any more. Whatever the numbers, each part of the
// screen draws inside its own area: the object panel's velocity stroke once crossed the
// date line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "support/screen_text.h"
#include "view/scene.h"
#include "view/view_settings.h"

namespace {

struct Area {
  int x1, y1, x2, y2;  // corners included

  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

constexpr Area kDateLine{435, 0, 639, 19};
constexpr Area kObjectPanel{435, 20, 639, 289};
constexpr Area kControlPanel{435, 290, 639, 479};  // the Kepler test's panel too
constexpr Area kScene{0, 0, 430, 479};
constexpr Area kNowhere{-1, -1, -1, -1};

// The first pixel outside both areas that differs from before, or "" when there is none.
std::string ChangedOutside(const Area& area, const Area& other,
                           const uint8_t (&before)[kScreenHeight][kScreenWidth]) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (!area.Holds(x, y) && !other.Holds(x, y) && framebuffer[y][x] != before[y][x]) {
        char where[32];
        std::snprintf(where, sizeof where, "(%d, %d)", x, y);
        return where;
      }
    }
  }
  return "";
}

bool VelocityLost(int16_t body) {
  const Vec3& v = table.bodies[body].velocity;
  return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

class BlownUpRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram({"fps=0", "planet=9", "speed=2000"});
    int steps = 0;
    while (!VelocityLost(view.selectedBody) && steps < 100000) {
      SimulationStep();
      ++steps;
    }
    ASSERT_TRUE(VelocityLost(view.selectedBody)) << "still numbers after " << steps << " steps";
  }
  void TearDown() override { ResetEverything(); }

  uint8_t before_[kScreenHeight][kScreenWidth];
  void Remember() { std::memcpy(before_, framebuffer, sizeof before_); }
};

TEST_F(BlownUpRunTest, EachPartDrawsInsideItsArea) {
  struct Part {
    const char* name;
    Area area, other;
    void (*draw)();
  };
  const Part parts[] = {
      {"date line", kDateLine, kNowhere, DrawDate},
      {"object panel in full", kObjectPanel, kNowhere,
       [] {
         RequestFullObjectPanel();
         ObjectPanel();
       }},
      {"object panel's values", kObjectPanel, kNowhere, ObjectPanel},
      {"control panel", kControlPanel, kNowhere, ControlPanel},
      {"scene", kScene, kNowhere, DrawScene},
      // The swept-area test's steps and its end draw in the scene and in its panel.
      {"swept-area test's steps", kScene, kControlPanel,
       [] {
         StartKeplerTest();
         for (int step = 0; step < 3 && mode.activity == Activity::kKeplerTest; ++step) {
           KeplerStep();
           TakeSnapshot();
           IntegrationStep();
         }
       }},
      {"swept-area test's end", kScene, kControlPanel,
       [] {
         if (mode.activity == Activity::kKeplerTest)
           KeplerFinish();  // no key comes: it ends as a closed window
         ResetInput();
       }},
  };
  for (int16_t body = 1; body <= table.bodyCount; ++body) {
    view.selectedBody = body;
    for (const Part& part : parts) {
      Remember();
      part.draw();
      EXPECT_EQ(ChangedOutside(part.area, part.other, before_), "")
          << part.name << ", " << Utf8(table.bodies[body].name.View());
    }
  }
}

// What the user sees: the program's own passes go on, and the date line still reads.
TEST_F(BlownUpRunTest, TheDateLineStaysReadable) {
  for (int pass = 0; pass < 50; ++pass) ASSERT_FALSE(MainLoopPass());
  const std::string line = ReadFramebufferText(435, 0, 25);
  EXPECT_EQ(line.find('?'), std::string::npos) << line;
  EXPECT_TRUE(line.starts_with("Datum: ")) << line;
  EXPECT_EQ(ColoursIn(435, 9, 639, 19), (std::set<int>{0})) << "below the date, above the panel";
}

}  // namespace
