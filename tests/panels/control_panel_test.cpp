#include "panels/control_panel.h"

#include <string>

#include "panels/panel_fixture.h"
#include "screen/program_mode.h"
#include "screen/raster.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

constexpr Real kAngleStep = 0.15707963267948966;  // one press of an angle key
constexpr int kCrossX = 595;
constexpr int kCrossY = 290 + 14 * 11;

std::string Row(int row, int column, int cells) {
  return ReadFramebufferText(435 + column * 8, 290 + row * 11, cells);
}

using ControlPanelTest = PanelTest;

TEST_F(ControlPanelTest, LegendAtStart) {
  ControlPanel();
  const char* rows[] = {"+/- Zeit-Schritt=24 h",
                        "TAB Planetwechsel",
                        "  V Vektoranzeige=aus",
                        "  Z Zentrierung=aus",
                        "  L Lichthorizont=aus",
                        "  B Bahnlinien=an",
                        "  D Demomodus ein/aus",
                        "  N Bild Neuaufbau",
                        "  F Fläche pro Zeit",
                        "Del Planet löschen",
                        "</> Zoom=100",
                        "  A Asteroid",
                        "Esc Ende",
                        "  K Kepler 1+3",
                        "7 9 +/- W1=0°",
                        "4 6 +/- W2=0°",
                        "1 3 +/- W3=0°"};
  for (int row = 0; row < 17; ++row) {
    const std::string expected = rows[row];
    const int cells = row == 13 ? 16 : static_cast<int>(Cp437(expected).length) + 1;
    EXPECT_EQ(Row(row, 0, cells), expected + std::string(cells - Cp437(expected).length, ' '))
        << "row " << row;
  }
}

// Key texts yellow, the slash and everything after the key white.
TEST_F(ControlPanelTest, KeysYellowSlashAndDescriptionsWhite) {
  ControlPanel();
  for (int row : {0, 1, 6, 10, 12, 16}) {
    const int y = 290 + row * 11;
    EXPECT_EQ(ColoursIn(435, y, 435 + 24 - 1, y + 7).count(15), row == 0 || row == 10 ? 1u : 0u)
        << row;
    EXPECT_TRUE(ColoursIn(435, y, 435 + 24 - 1, y + 7).count(14)) << row;
    EXPECT_EQ(ColoursIn(435 + 32, y, 435 + 32 + 5 * 8, y + 7), (std::set<int>{0, 15})) << row;
  }
  EXPECT_EQ(ReadTextInColour(435, 290, 3, 15), " / ");
  EXPECT_EQ(ReadTextInColour(435, 290, 3, 14), "+ -");
  EXPECT_EQ(ReadTextInColour(435, 290 + 110, 3, 14), "< >");
}

TEST_F(ControlPanelTest, FlagsFollowTheirEqualsSigns) {
  view.showVectors = true;
  view.centring = true;
  view.lightHorizon = true;
  view.orbitLines = false;
  ControlPanel();
  EXPECT_EQ(Row(2, 18, 3), "an ");
  EXPECT_EQ(Row(3, 16, 3), "an ");
  EXPECT_EQ(Row(4, 18, 3), "an ");
  EXPECT_EQ(Row(5, 15, 3), "aus");
}

TEST_F(ControlPanelTest, TimeStepInWholeHours) {
  const struct {
    Real seconds;
    const char* shown;
  } cases[] = {{86400, "24 h"}, {7200, "2 h "},  {1800, "1 h "},
               {0, "0 h "},     {-7200, "-2 h"}, {-1800, "-1 h"}};
  for (const auto& c : cases) {
    sim.timeStep = c.seconds;
    ControlPanel();
    EXPECT_EQ(Row(0, 17, 4), c.shown) << c.seconds;
  }
}

// The zoom number as the zoom keys reach it: halving and doubling the metres per pixel.
TEST_F(ControlPanelTest, ZoomNumberFollowsHalvingAndDoubling) {
  const Real start = frame.viewScale;
  const char* halved[] = {"50 ", "25 ", "13 ", "6  ", "3  ", "2  ", "1  "};
  for (const char* shown : halved) {
    frame.viewScale = Real(Ext(frame.viewScale) / 2);
    ControlPanel();
    EXPECT_EQ(Row(10, 9, 3), shown) << frame.viewScale;
  }
  frame.viewScale = start;
  const char* doubled[] = {"200  ", "400  ", "800  ", "1600 ", "3200 "};
  for (const char* shown : doubled) {
    frame.viewScale = Real(Ext(frame.viewScale) * 2);
    ControlPanel();
    EXPECT_EQ(Row(10, 9, 5), shown) << frame.viewScale;
  }
}

// Angles in whole degrees as the keys step them, not reduced to one turn.
TEST_F(ControlPanelTest, AnglesInWholeDegreesNotReduced) {
  const struct {
    int presses;
    const char* shown;
  } cases[] = {{1, "9°  "}, {10, "90° "}, {40, "360°"}, {41, "369°"}, {-1, "-9° "}, {-2, "-18°"}};
  for (const auto& c : cases) {
    Real angle = 0;
    for (int i = 0; i < (c.presses < 0 ? -c.presses : c.presses); ++i) {
      angle = Real(Ext(angle) + (c.presses < 0 ? -kAngleStep : kAngleStep));
    }
    view.angleW1 = angle;
    view.angleW2 = angle;
    view.angleW3 = angle;
    ControlPanel();
    for (int row = 14; row <= 16; ++row) EXPECT_EQ(Row(row, 11, 4), c.shown) << c.presses;
  }
}

// The letter at the centre is drawn over the lines; the rest of each axis is grey.
bool InCentreCell(int x, int y) {
  return x >= kCrossX - 4 && x <= kCrossX + 3 && y >= kCrossY - 3 && y <= kCrossY + 4;
}

void ExpectHorizontalAxis() {
  for (int x = kCrossX - 30; x <= kCrossX + 30; ++x) {
    if (!InCentreCell(x, kCrossY)) {
      EXPECT_EQ(framebuffer[kCrossY][x], 7) << x;
    }
  }
}

void ExpectVerticalAxis() {
  for (int y = kCrossY - 30; y <= kCrossY + 30; ++y) {
    if (!InCentreCell(kCrossX, y)) {
      EXPECT_EQ(framebuffer[y][kCrossX], 7) << y;
    }
  }
}

TEST_F(ControlPanelTest, AxisCrossWithTheViewNotTurned) {
  ControlPanel();
  // X: horizontal, arrowhead and letter on the right.
  ExpectHorizontalAxis();
  EXPECT_EQ(framebuffer[kCrossY - 3][kCrossX + 20], 7);
  EXPECT_EQ(framebuffer[kCrossY + 3][kCrossX + 20], 7);
  EXPECT_EQ(framebuffer[kCrossY - 3][kCrossX - 20], 0);
  EXPECT_EQ(ReadTextInColour(kCrossX + 35 - 4, kCrossY + 1 - 4, 1, 14), "X");
  // Y: vertical, arrowhead and letter at the top.
  ExpectVerticalAxis();
  EXPECT_EQ(framebuffer[kCrossY - 20][kCrossX - 3], 7);
  EXPECT_EQ(framebuffer[kCrossY - 20][kCrossX + 3], 7);
  EXPECT_EQ(framebuffer[kCrossY + 20][kCrossX - 3], 0);
  EXPECT_EQ(ReadTextInColour(kCrossX - 4, kCrossY - 35 + 1 - 4, 1, 14), "Y");
  // Z: seen end on, the single centre point with its letter on it.
  EXPECT_EQ(ReadTextInColour(kCrossX - 4, kCrossY + 1 - 4, 1, 14), "Z");
  EXPECT_EQ(ColoursIn(kCrossX - 40, kCrossY - 40, kCrossX + 44, 479), (std::set<int>{0, 7, 14}));
}

TEST_F(ControlPanelTest, AxisCrossTurnedAQuarterAboutX) {
  view.angleW2 = Real(3.141592653589793L / 2);
  ControlPanel();
  // Z lies in the screen, pointing down: the vertical line with its arrowhead at the
  // bottom.
  ExpectVerticalAxis();
  EXPECT_EQ(framebuffer[kCrossY + 20][kCrossX - 3], 7);
  EXPECT_EQ(framebuffer[kCrossY + 20][kCrossX + 3], 7);
  EXPECT_EQ(framebuffer[kCrossY - 20][kCrossX - 3], 0);
  EXPECT_EQ(framebuffer[kCrossY - 20][kCrossX + 3], 0);
  // Y points into the screen: its letter sits on the centre (the Z axis, drawn after it,
  // runs through it).
  EXPECT_TRUE(ColoursIn(kCrossX - 4, kCrossY - 3, kCrossX + 3, kCrossY + 4).count(14));
  // Z's letter is centred 36 pixels below the centre, at y 480: only its top half lies
  // on the screen.
  EXPECT_TRUE(ColoursIn(kCrossX - 4, 476, kCrossX + 3, 479).count(14));
  // X is unchanged, its arrowhead folded onto the axis.
  ExpectHorizontalAxis();
  EXPECT_EQ(framebuffer[kCrossY - 3][kCrossX + 20], 0);
  EXPECT_EQ(ReadTextInColour(kCrossX + 35 - 4, kCrossY + 1 - 4, 1, 14), "X");
}

// The real sky's cross shows the J2000 ecliptic as the scene draws it: X (towards the
// equinox) down the screen, where the scene's +y runs, Y (90 degrees east) to the right,
// each with its arrowhead and letter at its positive end; Z (north) end on. Turned a
// quarter about the scene's x, the north points down.
TEST_F(ControlPanelTest, TheRealSkysCrossShowsTheEcliptic) {
  sim.skyDate = {2027, 1, 5};
  ControlPanel();
  const int crossY = 290 + 13 * 11;  // a row higher, the X letter on the screen
  for (int d = 5; d <= 30; ++d) {    // the lines, outside Z's letter on the centre
    for (const int along : {-d, d}) {
      EXPECT_EQ(framebuffer[crossY + along][kCrossX], 7) << along;  // X's
      EXPECT_EQ(framebuffer[crossY][kCrossX + along], 7) << along;  // Y's
    }
  }
  EXPECT_EQ(framebuffer[crossY + 20][kCrossX - 3], 7);  // X's arrowhead, below
  EXPECT_EQ(framebuffer[crossY + 20][kCrossX + 3], 7);
  EXPECT_EQ(framebuffer[crossY - 20][kCrossX - 3], 0);
  EXPECT_EQ(ReadTextInColour(kCrossX - 4, crossY + 35 + 1 - 4, 1, 14), "X");
  EXPECT_EQ(framebuffer[crossY - 3][kCrossX + 20], 7);  // Y's, on the right
  EXPECT_EQ(framebuffer[crossY + 3][kCrossX + 20], 7);
  EXPECT_EQ(framebuffer[crossY - 3][kCrossX - 20], 0);
  EXPECT_EQ(ReadTextInColour(kCrossX + 35 - 4, crossY + 1 - 4, 1, 14), "Y");
  EXPECT_EQ(ReadTextInColour(kCrossX - 4, crossY + 1 - 4, 1, 14), "Z");

  view.angleW2 = Real(3.141592653589793L / 2);
  ControlPanel();
  EXPECT_EQ(ReadTextInColour(kCrossX - 4, crossY + 35 + 1 - 4, 1, 14), "Z");  // down
  EXPECT_EQ(ReadTextInColour(kCrossX + 35 - 4, crossY + 1 - 4, 1, 14), "Y");
}

TEST_F(ControlPanelTest, ErasesItsRectangleAndRestoresTheTextAlignment) {
  SetSolidFill(4);
  FillBar(435, 290, 639, 479);
  FillBar(400, 280, 434, 289);  // outside: stays
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  ControlPanel();
  EXPECT_EQ(ColoursIn(435, 290, 639, 479).count(4), 0u);
  EXPECT_EQ(ColoursIn(400, 280, 434, 289), (std::set<int>{4}));
  EXPECT_EQ(graphics.alignHorizontal, HorizontalAlign::Left);
  EXPECT_EQ(graphics.alignVertical, VerticalAlign::Top);
}

TEST_F(ControlPanelTest, DrawsNothingInDemoMode) {
  SetSolidFill(4);
  FillBar(435, 290, 639, 479);
  mode.activity = Activity::kDemo;
  ControlPanel();
  EXPECT_EQ(ColoursIn(0, 0, 639, 479), (std::set<int>{0, 4}));
  EXPECT_EQ(ColoursIn(435, 290, 639, 479), (std::set<int>{4}));
}

}  // namespace
