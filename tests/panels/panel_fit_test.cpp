// Every language's panels with the longest values the settings reach: the English texts
// keep within the panel column wherever the German ones do, and never reach farther than
// the German ones where those run over. The picture decides, row by row: the rightmost lit
// pixel of each text row.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kepler/kepler_pages.h"
#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "panels/control_page.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "panels/panel_fixture.h"
#include "screen/program_mode.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"

namespace {

constexpr int kPanelRight = 435 + 25 * 8 - 1;  // the last pixel of the column's 25th cell
constexpr Real kDegree = 3.141592653589793 / 180;

// The rightmost lit pixel of the text row at y (8 pixels high) from x 435 to before xEnd;
// 434 when the row is empty.
int RightEdge(int y, int xEnd = 640) {
  int right = 434;
  for (int row = y; row < y + 8; ++row) {
    for (int x = 435; x < xEnd; ++x) {
      if (framebuffer[row][x] != 0 && x > right) right = x;
    }
  }
  return right;
}

// The state with the longest values: the time step, zoom and angles as far as a lesson
// takes them (a step of -99999 h, twenty zooms out, 111 turns of each angle), the date at
// the 32-bit year's end, the longest body name (an asteroid after the serial wrapped),
// masses and distances at the power form's and the fixed form's widest.
void LongestValues(Language language) {
  StartPanels();
  texts.language = language;
  sim.planetCount = 14;
  BuildSolarSystem();
  // The table is full: the last body takes the name of the asteroid after serial 32767.
  table.bodies[table.bodyCount].name = Cp437(Say(TextName::kAsteroidName)).Append("-32768");
  view.selectedBody = table.bodyCount;
  sim.timeStep = Real(-99999.0 * 3600);
  frame.viewScale = Real(1.1e7 * 104857600.0);
  view.angleW1 = view.angleW2 = view.angleW3 = Real(-999 * kDegree);
  view.showVectors = view.centring = view.lightHorizon = view.orbitLines = false;
  date = SimDate{-2147483647 - 1, 12, 19, 0, 0, 0};
  for (int16_t i = 2; i < table.bodyCount; ++i) {
    table.bodies[i].position = Vec3{Real(-99999.5 * 149.6e9), 0, 0};
    table.bodies[i].mass = Real(1.5e-30);
  }
  table.bodies[table.bodyCount].velocity = Vec3{-9.99e10, 0, 0};
  table.savedBodies = table.bodies;
  table.savedBodyCount = table.bodyCount;
}

struct Rows {
  std::vector<int> date, object, legend, kepler;
};

Rows DrawnIn(Language language) {
  LongestValues(language);
  Rows rows;
  DrawDate();
  rows.date.push_back(RightEdge(0));
  ObjectPanel();
  for (int row = 0; row < 9 + 15; ++row) {
    // Rows 4 to 7 share their height with the body's picture at x 519 and right of it.
    rows.object.push_back(RightEdge(20 + row * 11, row >= 4 && row <= 7 ? 515 : 640));
  }
  ControlPanel();
  for (int row = 0; row < 17; ++row) {
    // The axis cross reaches left to x 565, level with the angle rows.
    rows.legend.push_back(RightEdge(290 + row * 11, row >= 12 ? 565 : 640));
  }
  kepler = KeplerState{};
  StartKeplerTest();
  kepler.keplerArea = Real(-9.999e37);
  KeplerStep();
  for (int row = 0; row < 8; ++row) rows.kepler.push_back(RightEdge(290 + row * 11));
  CloseGraphics();
  return rows;
}

void ExpectWithin(const std::vector<int>& english, const std::vector<int>& german,
                  const char* panel) {
  ASSERT_EQ(english.size(), german.size());
  for (std::size_t row = 0; row < english.size(); ++row) {
    EXPECT_LE(english[row], std::max(german[row], kPanelRight)) << panel << " row " << row;
  }
}

TEST(PanelFit, EveryLanguageKeepsWithinTheRoomOfTheGermanTexts) {
  const Rows german = DrawnIn(Language::kGerman);
  for (int i = 1; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(LanguageCode(language)));
    const Rows other = DrawnIn(language);
    ExpectWithin(other.date, german.date, "date line");
    ExpectWithin(other.object, german.object, "object panel");
    ExpectWithin(other.legend, german.legend, "legend");
    ExpectWithin(other.kepler, german.kepler, "Kepler panel");
    // The angles stay left of the axis cross, and the legend's value rows within the column.
    for (int row : {14, 15, 16}) EXPECT_LT(other.legend[row], 565) << row;
    for (int row : {0, 10}) EXPECT_LE(other.legend[row], kPanelRight) << row;
  }
  texts.language = Language::kGerman;
}

// The values above are the long ones: the German panel itself fills its rows with them.
TEST(PanelFit, TheLongestValuesFillTheRows) {
  const Rows german = DrawnIn(Language::kGerman);
  EXPECT_GE(german.legend[0], kPanelRight - 8) << "Zeit-Schritt=-99999 h: the whole row";
  EXPECT_GE(german.object[0], kPanelRight) << "16. Objekt: Asteroid -32768 runs over";
  EXPECT_GE(german.date[0], 435 + 23 * 8) << "Datum: 19.12.-2147483648";
  EXPECT_GE(german.legend[14], 435 + 15 * 8) << "+/- W1=-999°";
}

// The periods table in every language at every value it can be given: the measured a and
// T from nothing to beyond every number, the first turn's fraction far back and forward,
// the longest names about the heaviest body and about another. Each row stays within the
// column: the table fits its numbers to their cells.
TEST(PanelFit, ThePeriodsTableKeepsWithinTheColumnAtEveryValue) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0,      1e-300,  0.00257, 0.0999, 0.1,  9.9995, 99.9995, 999.95,
                           9999.5, 99999.5, 1e6,     1e300,  kInf, kNaN,   -1};
  const double fractions[] = {-1e300, -123456.7, -0.5, 0, 0.9999, kNaN};
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(LanguageCode(language)));
    StartPanels();
    texts.language = language;
    sim.planetCount = 14;
    BuildSolarSystem();
    table.bodies[table.bodyCount - 1].name = Cp437(Say(TextName::kAsteroidName)).Append("32767");
    MatchPeriodEntries();
    mode.page = ControlPage::kThirdLaw;
    for (const double a : values) {
      for (const double t : values) {
        for (int16_t k = 2; k <= periods.entryCount; ++k) {
          PeriodCount& count = periods.entries[k].count;
          ASSERT_TRUE(count.started) << k;
          // Every second body goes round another than the Sun, as the Moon the Earth.
          if (k % 2 == 0) periods.entries[k].centreName = table.bodies[4].name;
          const double fraction = fractions[(k / 2) % std::size(fractions)];
          count.turns = k % 4 < 2 ? 1 : 0;
          count.angle = fraction * 2 * 3.141592653589793;
          count.semiMajorAxis = a * units.astroUnit;
          count.period = t * 365.25 * 86400;
        }
        RequestFullPage();
        DrawControlPage();
        for (int row = 0; row < kPageRows; ++row) {
          EXPECT_LE(RightEdge(290 + row * 11), kPanelRight)
              << "a " << a << ", T " << t << ", row " << row << ": "
              << ReadFramebufferText(435, 290 + row * 11, 26);
        }
      }
    }
    CloseGraphics();
  }
  texts.language = Language::kGerman;
}

}  // namespace
