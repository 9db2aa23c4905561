#include <cmath>
#include <string>

#include "base/format_real.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area_fixture.h"
#include "panels/control_panel.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "view/scene.h"
#include "view/view_settings.h"

namespace {

// The area the test adds per step on the circle: the triangle of two radii r at the angle
// theta.
long double StepArea(long double r, long double theta) { return 0.5L * r * r * std::sin(theta); }

TEST_F(SweptAreaTest, FirstStepReplacesTheControlPanelAndCountsOneStep) {
  CircularOrbit(1);
  ControlPanel();
  StartKeplerTest();
  Pass();
  EXPECT_EQ(PanelRow(0, 0, 25), "Test 2.Keplersche Gesetz ");
  EXPECT_EQ(PanelRow(1, 0, 25), std::string(25, ' '));
  EXPECT_EQ(PanelRow(2, 0, 11), "Fläche A : ");
  EXPECT_EQ(PanelRow(3, 0, 25), "Zeit   t : 8.640∙10^4  s ");
  EXPECT_EQ(PanelRow(4, 0, 8), "A / t : ");
  EXPECT_EQ(PanelRow(6, 0, 25), "  F Stop Kreisausschnitt ");
  EXPECT_EQ(ReadTextInColour(435, 290 + 66, 3, 14), "  F");
  EXPECT_EQ(ColoursIn(435, 290 + 7 * 11, 639, 290 + 9 * 11 - 1), (std::set<int>{0}));
  EXPECT_EQ(PanelRow(9, 0, 25), "Flächen je 2.592∙10^6  s ");  // 30 days: no period known
  EXPECT_EQ(ColoursIn(435, 290 + 10 * 11, 639, 479), (std::set<int>{0}));  // legend, cross

  const long double area = StepArea(radius, theta);
  EXPECT_NEAR(kepler.keplerArea / area, 1, 1e-9);
  EXPECT_EQ(PanelRow(2, 11, 15), Utf8(FormatReal(Real(area), 99, 3)) + " m² ");

  Pass();
  EXPECT_EQ(PanelRow(3, 11, 14), "1.728∙10^5  s ");
  EXPECT_NEAR(kepler.keplerArea / (2 * area), 1, 1e-9);
}

// Equal areas in equal times: on the circle every step adds the same triangle.
TEST_F(SweptAreaTest, AreaPerTimeStaysTheSameOnACircularOrbit) {
  CircularOrbit(1);
  StartKeplerTest();
  Pass();
  const std::string first = PanelRow(4, 8, 20);
  const Real rate = Real(StepArea(radius, theta) / sim.timeStep);
  EXPECT_EQ(first, Utf8(FormatReal(rate, 99, 4)) + " m²/s   ");
  for (int step = 2; step <= 60; ++step) {
    Pass();
    EXPECT_EQ(PanelRow(4, 8, 20), first) << step;
    EXPECT_NEAR(kepler.keplerArea / kepler.keplerTime / rate, 1, 1e-9) << step;
  }
}

// Del may take the Sun away: the test then sweeps about the heaviest body left, whatever
// its slot, and that body itself has nothing to sweep about.
TEST_F(SweptAreaTest, WithoutTheSunInSlotOneItSweepsAboutTheHeaviestBody) {
  CircularOrbit(1);
  // A pebble far out in slot 1: the Sun becomes body 2, the planet body 3.
  AddBody(Cp437("Stein"), Real(30 * units.astroUnit), 1, 0, 7, 2);
  table.savedBodies[3] = table.bodies[3];
  table.savedBodyCount = 3;
  for (BodyTable* slots : {&table.bodies, &table.savedBodies}) {
    const Body pebble = (*slots)[3];
    (*slots)[3] = (*slots)[2];
    (*slots)[2] = (*slots)[1];
    (*slots)[1] = pebble;
  }

  view.selectedBody = 2;
  StartKeplerTest();
  EXPECT_NE(mode.activity, Activity::kKeplerTest);

  view.selectedBody = 3;
  StartKeplerTest();
  ASSERT_EQ(mode.activity, Activity::kKeplerTest);
  Pass();
  EXPECT_NEAR(kepler.keplerArea / StepArea(radius, theta), 1, 1e-9);
}

// A body falling straight at the Sun keeps to one line through it: its radius turns
// through no angle, however far it moves along it.
TEST_F(SweptAreaTest, ABodyMovingStraightAtTheSunSweepsNothing) {
  AddBody(Cp437("Sonne"), 0, 1.985e30, 0, 14, 16);
  AddBody(Cp437("Planet"), units.astroUnit, 1, 0, kColour, 4);
  table.bodies[2].velocity = {-30000, 0, 0};
  view.selectedBody = 2;
  SnapshotAndIntegrate();
  StartKeplerTest();
  for (int i = 0; i < 20; ++i) Pass();
  EXPECT_LT(table.bodies[2].position.x, 0.7 * units.astroUnit);
  EXPECT_EQ(kepler.keplerArea, 0);
  EXPECT_EQ(PanelRow(4, 8, 17), "0.0000∙10^0 m²/s ");
}

// The first radius and the current one in the body's colour, clipped to the scene.
TEST_F(SweptAreaTest, RadiiDrawnInTheBodysColourInsideTheScene) {
  CircularOrbit(1.8);  // 245 pixels: the orbit runs beyond the scene's right edge
  StartKeplerTest();
  for (int i = 0; i < 120; ++i) Pass();
  const ScreenPoint sun = kepler.keplerPoints[1];
  const ScreenPoint first = kepler.keplerPoints[2];
  const ScreenPoint last = kepler.keplerPoints[kepler.keplerPointCount];
  EXPECT_EQ(framebuffer[sun.y][430], kColour);                                  // first radius
  EXPECT_EQ(framebuffer[(sun.y + last.y) / 2][(sun.x + last.x) / 2], kColour);  // current one
  EXPECT_GT(first.x, 430);
  EXPECT_EQ(ColoursIn(431, 0, 639, 479).count(kColour), 0u);
}

// Centring moves the whole scene so that the body stays at its origin; the Sun-body line
// turns as before, so the area is the same, while the recorded outline, in screen points,
// holds only the Sun's first place and the origin.
TEST_F(SweptAreaTest, CentringChangesThePictureNotTheArea) {
  CircularOrbit(1);
  StartKeplerTest();
  for (int i = 0; i < 10; ++i) Pass();
  const Real uncentred = kepler.keplerArea;

  StartPanels();
  CircularOrbit(1);
  CentreOnSelected();
  SnapshotAndIntegrate();
  StartKeplerTest();
  for (int i = 0; i < 10; ++i) {
    CentreOnSelected();
    Pass();
  }
  EXPECT_NEAR(kepler.keplerArea / uncentred, 1, 1e-9);
  EXPECT_EQ(PanelRow(4, 8, 17),
            Utf8(FormatReal(Real(StepArea(radius, theta) / sim.timeStep), 99, 4)) + " m²/s");
  ASSERT_EQ(kepler.keplerPointCount, 2);
  EXPECT_EQ(kepler.keplerPoints[2].x, 215);
  EXPECT_EQ(kepler.keplerPoints[2].y, 239);
}

// A time step of 0 leaves t at 0: the rate shows 0, not 0 / 0. A negative step counts the
// time and the rate below zero, with their minus signs.
TEST_F(SweptAreaTest, TimeStepOfZeroAndBelow) {
  const struct {
    Real step;
    const char* time;
    const char* rate;
  } cases[] = {{0, "0.000∙10^0  s   ", "0.0000∙10^0 m²/s"}, {-86400, "-2.592∙10^5  s  ", "-"}};
  for (const auto& c : cases) {
    StartPanels();
    CircularOrbit(1);
    sim.timeStep = c.step;
    StartKeplerTest();
    for (int i = 0; i < 3; ++i) Pass();
    EXPECT_EQ(PanelRow(3, 11, 16), c.time) << c.step;
    const std::string rate = PanelRow(4, 8, 20);
    EXPECT_EQ(rate.rfind(c.rate, 0), 0u) << c.step << ": " << rate;
    EXPECT_EQ(rate.find("NaN"), std::string::npos) << c.step;
    EXPECT_NE(rate.find("∙10^"), std::string::npos) << c.step;
  }
}

}  // namespace
