#include <cmath>

#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "kepler/swept_area_fixture.h"
#include "panels/control_panel.h"
#include "screen/program_mode.h"

namespace {

TEST_F(SweptAreaTest, SectorFilledThenErasedWithThePathDrawnAgain) {
  CircularOrbit(1.8);  // the sector runs past the scene's right edge
  ControlPanel();
  StartKeplerTest();
  for (int i = 0; i < 120; ++i) Pass();
  ASSERT_GT(kepler.keplerPointCount, 100);
  const ScreenPoint sun = kepler.keplerPoints[1];
  const ScreenPoint first = kepler.keplerPoints[2];
  const ScreenPoint last = kepler.keplerPoints[kepler.keplerPointCount];
  // Half way out from the Sun along the middle of the sector.
  const long double middle = 60 * theta;
  const int insideX = sun.x + static_cast<int>(0.5 * 245 * std::cos(middle));
  const int insideY = sun.y + static_cast<int>(0.5 * 245 * std::sin(middle));

  // What the pause shows.
  ShowKeplerSector(KeplerTurnComplete());
  EXPECT_EQ(framebuffer[insideY][insideX], kColour);
  EXPECT_EQ(ColoursIn(431, 0, 639, 479).count(kColour), 0u);
  EXPECT_EQ(PanelRow(6, 0, 26), "Drücken Sie eine Taste um ");
  EXPECT_EQ(PanelRow(7, 0, 26), "      fortzufahren.       ");
  EXPECT_EQ(PanelRow(3, 0, 11), "Zeit   t : ");

  // Whatever the scene drew inside the sector goes with it.
  SetPixel(static_cast<int16_t>(insideX + 1), static_cast<int16_t>(insideY), 5);
  PostKey(' ');
  KeplerFinish();
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(framebuffer[insideY][insideX], 0);
  EXPECT_EQ(framebuffer[insideY][insideX + 1], 0);
  EXPECT_EQ(framebuffer[sun.y][430], 0);  // the first radius
  EXPECT_EQ(framebuffer[(sun.y + last.y) / 2][(sun.x + last.x) / 2], 0);
  EXPECT_EQ(framebuffer[sun.y][sun.x], 0);
  EXPECT_GT(first.x, 430);
  int visible = 0;
  for (int i = 2; i <= kepler.keplerPointCount; ++i) {
    const ScreenPoint p = kepler.keplerPoints[i];
    if (p.x > 430 || p.y > 479) continue;
    ++visible;
    EXPECT_EQ(framebuffer[p.y][p.x], kColour) << i;
  }
  EXPECT_GT(visible, 30);
  EXPECT_EQ(ColoursIn(0, 0, 430, 479), (std::set<int>{0, kColour}));
  EXPECT_EQ(PanelRow(0, 0, 21), "+/- Zeit-Schritt=24 h");
  // The values stay until the next start.
  EXPECT_GT(kepler.keplerArea, 0);
  EXPECT_GT(kepler.keplerPointCount, 100);
}

// F again before the first step: no points, so nothing is filled or drawn, not even from
// the points an earlier test left behind; the pause still waits for its key.
TEST_F(SweptAreaTest, FinishBeforeTheFirstStepDrawsNothing) {
  CircularOrbit(1);
  for (int i = 1; i <= 50; ++i) kepler.keplerPoints[i] = {static_cast<int16_t>(100 + i), 200};
  StartKeplerTest();
  PostKey(' ');
  PostKey('q');
  KeplerFinish();
  EXPECT_EQ(ColoursIn(0, 0, 434, 479), (std::set<int>{0}));
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(PanelRow(0, 0, 21), "+/- Zeit-Schritt=24 h");
  EXPECT_EQ(NextKey(), 'q');  // the pause took one key
}

// Fewer than three points enclose nothing: two are the one radius, one is no line.
TEST_F(SweptAreaTest, FewerThanThreePointsDrawOnlyTheLinesBetweenThem) {
  const struct {
    int16_t count;
    int lineLength;
  } cases[] = {{0, 0}, {1, 0}, {2, 41}};
  for (const auto& c : cases) {
    StartPanels();
    CircularOrbit(1);
    kepler.keplerPoints[1] = {100, 100};
    kepler.keplerPoints[2] = {140, 120};
    kepler.keplerPoints[3] = {100, 160};
    StartKeplerTest();
    kepler.keplerPointCount = c.count;
    ShowKeplerSector(KeplerTurnComplete());
    int lit = 0;
    for (int y = 0; y <= 479; ++y) {
      for (int x = 0; x <= 430; ++x) lit += framebuffer[y][x] != 0;
    }
    EXPECT_EQ(lit, c.lineLength) << c.count;
    if (c.lineLength > 0) {
      EXPECT_EQ(framebuffer[110][120], kColour);
    }
    PostKey(' ');
    KeplerFinish();
    EXPECT_EQ(ColoursIn(0, 0, 434, 479), (std::set<int>{0})) << c.count;
  }
}

// A window closed during the pause reads as the awaited key, and a key stays waiting, Esc
// every time: the main loop's next read ends the program.
TEST_F(SweptAreaTest, WindowClosedDuringThePauseEndsTheProgram) {
  CircularOrbit(1);
  StartKeplerTest();
  Pass();
  KeplerFinish();  // nothing scripted: the headless window acts as closed
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_TRUE(QuitRequested());
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(NextKey(), 27);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(NextKey(), 27);
}

}  // namespace
