#include "panels/object_panel.h"

#include <limits>
#include <string>

#include "base/text.h"
#include "panels/panel_fixture.h"
#include "screen/raster.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr int kPictureX = 435 + 13 * 8;
constexpr int kPictureY = 20 + 6 * 11;

std::string Row(int row, int column, int cells) {
  return ReadFramebufferText(435 + column * 8, 20 + row * 11, cells);
}

class ObjectPanelTest : public PanelTest {
 protected:
  // A body at (x, y, z) astronomical units from the origin, at rest.
  int16_t Add(const char* name, Real x, Real y = 0, Real z = 0, uint8_t colour = 10) {
    AddBody(Cp437(name), 0, 1e24, 0, colour, 4);
    table.bodies[table.bodyCount].position = {Real(x * units.astroUnit), Real(y * units.astroUnit),
                                              Real(z * units.astroUnit)};
    return table.bodyCount;
  }
  // The panel as a step draws it, and the snapshot's count after it.
  void Draw() {
    ObjectPanel();
    table.savedBodyCount = table.bodyCount;
  }
};

TEST_F(ObjectPanelTest, SunSelected) {
  sim.planetCount = 3;
  BuildSolarSystem();
  Draw();
  EXPECT_EQ(Row(0, 0, 17), "1. Objekt: Sonne ");
  EXPECT_EQ(Row(1, 0, 19), "m= 1.985∙10^30 kg  ");
  EXPECT_EQ(Row(2, 0, 19), "l=   0.0° b=  0.0° ");
  EXPECT_EQ(Row(3, 0, 19), "v=       0.000 m/s ");
  EXPECT_EQ(Row(4, 0, 10), "v-Vektor: ");
  EXPECT_EQ(Row(8, 0, 23), "Entfernung Sonne zu :  ");
  EXPECT_EQ(Row(9, 0, 10), "■ Merkur :");
  EXPECT_EQ(Row(12, 0, 10), "■ Mond   :");
  EXPECT_EQ(Row(13, 0, 25), std::string(25, ' '));
  EXPECT_EQ(objectPanel.longestNameLength, 6);
}

TEST_F(ObjectPanelTest, NumberNameAndMassOfTheSelectedBody) {
  sim.planetCount = 3;
  BuildSolarSystem();
  view.selectedBody = 4;
  Draw();
  EXPECT_EQ(Row(0, 0, 16), "4. Objekt: Erde ");
  EXPECT_EQ(Row(1, 0, 19), "m= 5.975∙10^24 kg  ");
  EXPECT_EQ(Row(8, 0, 22), "Entfernung Erde zu :  ");
  EXPECT_EQ(Row(9, 0, 8), "■ Sonne ");
}

// Longitude from +y towards +x, latitude over the x-y plane, both seen from body 1
// wherever body 1 is.
TEST_F(ObjectPanelTest, LongitudeAndLatitudeOnTheAxes) {
  Add("Sonne", 2, 3, 1);
  const int16_t planet = Add("Planet", 0);
  view.selectedBody = planet;
  const struct {
    Real dx, dy, dz;
    const char* shown;
  } cases[] = {
      {1, 0, 0, "l=  90.0° b=  0.0°"},     {-1, 0, 0, "l= 270.0° b=  0.0°"},
      {0, 1, 0, "l=   0.0° b=  0.0°"},     {0, -1, 0, "l= 180.0° b=  0.0°"},
      {0, 0, 1, "l=   0.0° b= 90.0°"},     {0, 0, -1, "l=   0.0° b=-90.0°"},
      {1, 1, 0, "l=  45.0° b=  0.0°"},     {-1, -1, 0, "l= 225.0° b=  0.0°"},
      {1, -1, 0, "l= 135.0° b=  0.0°"},    {-1, 1, 0, "l= 315.0° b=  0.0°"},
      {1, 0, -1e-6, "l=  90.0° b= -0.0°"}, {1, 0, 1, "l=  90.0° b= 45.0°"},
  };
  for (const auto& c : cases) {
    const Vec3 sun = table.bodies[1].position;
    table.bodies[planet].position = {Real(sun.x + c.dx * units.astroUnit),
                                     Real(sun.y + c.dy * units.astroUnit),
                                     Real(sun.z + c.dz * units.astroUnit)};
    Draw();  // only the dynamic layer after the first: each field erases its old value
    EXPECT_EQ(Row(2, 0, 18), c.shown) << c.dx << " " << c.dy << " " << c.dz;
  }
}

// The distance field sits between the colon and "AE", the colons one column past the
// longest name.
TEST_F(ObjectPanelTest, DistanceColumnFollowsTheLongestName) {
  Add("Sonne", 0);
  Add("Erde", 1, 0, 0, 9);
  Add("Pluto", 0, -39.44);
  Add("Jupiter", 0, 0, 100.5);
  Add("Fern", 60000, 80000);
  Draw();
  EXPECT_EQ(objectPanel.longestNameLength, 7);
  EXPECT_EQ(Row(9, 0, 23), "■ Erde    :  1.0000 AE ");
  EXPECT_EQ(Row(10, 0, 23), "■ Pluto   : 39.4400 AE ");
  EXPECT_EQ(Row(11, 0, 23), "■ Jupiter : 100.500 AE ");
  EXPECT_EQ(Row(12, 0, 23), "■ Fern    : 100000.0AE ");
  // The mark in the body's colour, the rest of the row white.
  EXPECT_EQ(ColoursIn(435, 20 + 9 * 11, 442, 20 + 9 * 11 + 7), (std::set<int>{0, 9}));
  EXPECT_EQ(ColoursIn(451, 20 + 9 * 11, 639, 20 + 9 * 11 + 7), (std::set<int>{0, 15}));
}

// Sixteen bodies fill rows 9 to 23, which end above the control panel.
TEST_F(ObjectPanelTest, FullTableEndsAboveTheControlPanel) {
  sim.planetCount = 14;
  BuildSolarSystem();
  ASSERT_EQ(table.bodyCount, 16);
  Draw();
  EXPECT_EQ(Row(23, 0, 7), "■ Mond ");
  EXPECT_TRUE(ColoursIn(435, 20 + 23 * 11, 639, 20 + 23 * 11 + 7).count(15));
  EXPECT_EQ(ColoursIn(435, 20 + 23 * 11 + 8, 639, 479), (std::set<int>{0}));
}

TEST_F(ObjectPanelTest, OneBodyListsNothing) {
  Add("Sonne", 0);
  Draw();
  EXPECT_EQ(Row(8, 0, 25), "Entfernung Sonne zu :    ");
  EXPECT_EQ(ColoursIn(435, 20 + 9 * 11, 639, 479), (std::set<int>{0}));
}

// After a deletion the list is cleared down to the row the old last body had, and the
// colons move to the new longest name.
TEST_F(ObjectPanelTest, StaticLayerRedrawnAfterABodyIsRemoved) {
  Add("Sonne", 0);
  Add("Erde", 1);
  const int16_t jupiter = Add("Jupiter", 5.2);
  Add("Mars", 1.52);
  Draw();
  EXPECT_EQ(Row(11, 0, 23), "■ Mars    :  1.5200 AE ");

  RemoveBody(jupiter);
  objectPanel.clearPending = true;
  Draw();
  EXPECT_EQ(Row(9, 0, 22), "■ Erde :  1.0000 AE   ");
  EXPECT_EQ(Row(10, 0, 22), "■ Mars :  1.5200 AE   ");
  EXPECT_EQ(Row(11, 0, 25), std::string(25, ' '));
}

// Between static drawings only the dynamic fields are written.
TEST_F(ObjectPanelTest, StaticLayerOnlyWhenTheSelectionChangedOrClearPending) {
  Add("Sonne", 0);
  Add("Erde", 1);
  Draw();
  SetSolidFill(4);
  FillBar(435 + 13 * 8, 20, 639, 27);  // over the name in row 0
  SetSolidFill(0);
  SetDrawColour(15);
  Draw();
  EXPECT_EQ(ColoursIn(435 + 13 * 8, 20, 639, 27), (std::set<int>{4}));

  objectPanel.clearPending = true;
  Draw();
  EXPECT_EQ(Row(0, 0, 17), "1. Objekt: Sonne ");

  view.selectedBody = 2;
  Draw();
  EXPECT_EQ(Row(0, 0, 17), "2. Objekt: Erde  ");

  // A body added or removed (AddAsteroid, RemoveBody) asks for the list anew too.
  SetSolidFill(4);
  FillBar(435 + 13 * 8, 20, 639, 27);
  table.bodiesChanged = true;
  Draw();
  EXPECT_EQ(Row(0, 0, 17), "2. Objekt: Erde  ");
}

// The panel clears its own flags when it has drawn: nothing else in a step does.
TEST_F(ObjectPanelTest, ClearsItsFlagsAndRemembersTheSelection) {
  Add("Sonne", 0);
  Add("Erde", 1);
  view.selectedBody = 2;
  objectPanel.clearPending = true;
  table.bodiesChanged = true;
  ObjectPanel();
  EXPECT_EQ(objectPanel.previousBody, 2);
  EXPECT_FALSE(objectPanel.clearPending);
  EXPECT_FALSE(table.bodiesChanged);
}

// The date line before it may leave any colour: the panel sets white and solid black itself.
TEST_F(ObjectPanelTest, StartsFromAnyDrawingColourAndFill) {
  Add("Sonne", 0);
  SetSolidFill(4);
  SetDrawColour(2);
  ObjectPanel();
  EXPECT_EQ(ReadTextInColour(435, 20, 16, 15), "1. Objekt: Sonne");
}

// The stroke points where the body moves in the view; its length shrinks with the part of
// the motion along the line of sight.
TEST_F(ObjectPanelTest, SpeedAndDirectionStroke) {
  Add("Sonne", 0);
  const int16_t planet = Add("Planet", 1, 0, 0, 12);
  table.bodies[planet].drawRadius = 10;
  view.selectedBody = planet;
  const struct {
    Vec3 velocity;
    int mx, my;
    const char* speed;
  } cases[] = {
      {{0, -29780.5, 0}, 0, -20, "  29780.500"}, {{1e4, 0, 0}, 20, 0, "  10000.000"},
      {{3e3, 4e3, 0}, 12, 16, "   5000.000"},    {{3e3, 0, 4e3}, 12, 0, "   5000.000"},
      {{0, 0, -7}, 0, 0, "      7.000"},         {{0, 0, 0}, 0, 0, "      0.000"},
  };
  for (const auto& c : cases) {
    table.bodies[planet].velocity = c.velocity;
    Draw();
    EXPECT_EQ(Row(3, 0, 18), std::string("v= ") + c.speed + " m/s") << c.mx << "," << c.my;
    EXPECT_EQ(framebuffer[kPictureY + c.my][kPictureX + c.mx], 15) << c.mx << "," << c.my;
    int white = 0;
    for (int y = kPictureY - 20; y <= kPictureY + 20; ++y) {
      for (int x = kPictureX - 20; x <= kPictureX + 20; ++x) white += framebuffer[y][x] == 15;
    }
    EXPECT_EQ(white, std::max(std::abs(c.mx), std::abs(c.my)) + 1) << c.mx << "," << c.my;
  }
  // The picture: the checkerboard in the body's colour inside its outline.
  EXPECT_EQ(ColoursIn(kPictureX - 20, kPictureY - 20, kPictureX + 20, kPictureY + 20),
            (std::set<int>{0, 12, 15}));
  EXPECT_NE(framebuffer[kPictureY - 3][kPictureX - 5], framebuffer[kPictureY - 3][kPictureX - 4]);
  EXPECT_EQ(framebuffer[kPictureY][kPictureX - 10], 12);
}

// The stroke follows the view: turned a quarter about the view's x axis, motion along +z
// points down the screen.
TEST_F(ObjectPanelTest, StrokeTurnsWithTheView) {
  Add("Sonne", 0);
  const int16_t planet = Add("Planet", 1);
  view.selectedBody = planet;
  table.bodies[planet].velocity = {0, 0, 100};
  view.angleW2 = Real(3.141592653589793L / 2);
  Draw();
  EXPECT_EQ(framebuffer[kPictureY + 20][kPictureX], 15);
  EXPECT_EQ(Row(3, 0, 18), "v=     100.000 m/s");
}

// A simulation blown up by far too long a step: speeds and distances of any size, NaN and
// the infinities. In every language each figure keeps to its field (the speed's twelve
// cells before "m/s", the distance's eight before the unit), right-aligned, the units
// untouched and nothing beyond them; and the next ordinary figures leave the rows as a
// fresh panel draws them.
TEST_F(ObjectPanelTest, BlownUpFiguresKeepToTheirFieldsInEveryLanguage) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  const struct {
    Real value;  // the speed in m/s and the distance in AU
    const char* speed;
    const char* distance;
  } cases[] = {
      {1.5, "      1.500 ", " 1.5000 "},           {99999.5, "  99999.500 ", "99999.5 "},
      {100000, " 100000.000 ", "100000.0"},        {1e6, "1000000.000 ", "1000000 "},
      {123456789.123, "123456789.1 ", "1.2∙10^8"}, {9876543210.5, "9876543210.5", "9.9∙10^9"},
      {1e20, "1.000∙10^20 ", "1∙10^20 "},          {1e290, "1.000∙10^290", "1∙10^290"},
      {kInf, "        NaN ", "    Inf "},  // the turned velocity's inf times 0
      {kNaN, "        NaN ", "    NaN "},
  };
  Add("Sonne", 0);
  const int16_t planet = Add("Planet", 1.5);
  view.selectedBody = planet;
  for (int i = 0; i < kLanguageCount; ++i) {
    texts.language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(LanguageCode(texts.language)));
    const Text unit = Text::FromBytes(Cp437(Say(TextName::kDistanceRow)).View().substr(11));
    table.bodies[planet].position = {Real(1.5 * units.astroUnit), 0, 0};
    table.bodies[planet].velocity = {1.5, 0, 0};
    RequestFullObjectPanel();
    Draw();
    const std::string speedRow = Row(3, 0, 25), distanceRow = Row(9, 0, 25);
    for (const auto& c : cases) {
      table.bodies[planet].position = {Real(c.value * units.astroUnit), 0, 0};
      table.bodies[planet].velocity = {c.value, 0, 0};
      Draw();
      EXPECT_EQ(Row(3, 0, 3), "v= ") << c.value;
      EXPECT_EQ(Row(3, 3, 12), c.speed) << c.value;
      EXPECT_EQ(Row(3, 15, 10), "m/s       ") << c.value;
      EXPECT_EQ(Row(9, 0, 10), "■ Sonne : ") << c.value;
      EXPECT_EQ(Row(9, 10, 8), c.distance) << c.value;
      EXPECT_EQ(Row(9, 18, 7), std::string(unit.View()) + "     ") << c.value;
    }
    table.bodies[planet].position = {Real(1.5 * units.astroUnit), 0, 0};
    table.bodies[planet].velocity = {1.5, 0, 0};
    Draw();
    EXPECT_EQ(Row(3, 0, 25), speedRow);
    EXPECT_EQ(Row(9, 0, 25), distanceRow);
  }
  texts.language = Language::kGerman;
}

TEST_F(ObjectPanelTest, LeavesWhiteDrawingAndSolidBlackFill) {
  Add("Sonne", 0);
  Add("Erde", 1, 0, 0, 9);
  view.selectedBody = 2;
  Draw();
  EXPECT_EQ(graphics.drawColour, 15);
  EXPECT_FALSE(graphics.fillIsPattern);
  EXPECT_EQ(graphics.fillColour, 0);
}

}  // namespace
