// The program in English, read as a user reads it: the text screen and standard error,
// the window's title, and every panel off the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format_real.h"
#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "support/screen_text.h"
#include "support/scripted_input.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

constexpr int kEarth = 4;  // with planet=9: Sun, Mercury, Venus, Earth, ..., Pluto, Moon

// The cells of a panel row: the object panel's rows from y 20, the legend's from 290.
std::string ObjectRow(int row, int cells) { return ReadFramebufferText(435, 20 + row * 11, cells); }
std::string LegendRow(int row, int cells) {
  return ReadFramebufferText(435, 290 + row * 11, cells);
}

// Each text as it reads, and the blank cell after it.
void ExpectRows(std::string (*read)(int, int), const std::vector<std::string>& rows) {
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    if (rows[row] == "*") continue;  // a row of values that change
    const int cells = Cp437(rows[row]).length + 1;
    EXPECT_EQ(read(row, cells), rows[row] + " ") << "row " << row;
  }
}

TEST(EnglishEdition, ThePromptAndTheSetUpLine) {
  StartProgram({"lang=en"}, {"0", "3"});
  EXPECT_EQ(sim.planetCount, 3);
  EXPECT_EQ(HeadlessConsoleOutput(), "Umlaufwerk\n" + std::string(48, '~') +
                                         "\nPlanet count (1-14) : \nPlanet count (1-14) : \n"
                                         "One moment please, setting up the planets ...\n");
}

TEST(EnglishEdition, TheDateTheObjectPanelAndTheLegendAtTheStart) {
  StartProgram({"planet=9", "lang=en"});
  SimulationStep();
  EXPECT_EQ(ReadFramebufferText(435, 0, 17), "Date: 1974-12-19 ");
  ExpectRows(ObjectRow, {"1. Body: Sun", "m= 1.985∙10^30 kg", "l=   0.0° b=  0.0°",
                         "v=       0.000 m/s", "v-vector:", "*", "*", "*", "From Sun to:"});
  // The list: each name, the colon after the longest (Mercury, Jupiter, Neptune), "AU".
  const char* names[] = {"Mercury", "Venus",  "Earth",   "Mars",  "Jupiter",
                         "Saturn",  "Uranus", "Neptune", "Pluto", "Moon"};
  for (int k = 1; k <= 10; ++k) {
    const Text cells = Cp437(ObjectRow(8 + k, 22));
    const std::string_view row = cells.View();
    const std::string name = (names[k - 1] + std::string(7, ' ')).substr(0, 7);
    EXPECT_EQ(row.substr(0, 9), Cp437("■ " + name).View()) << k;
    EXPECT_EQ(row.substr(9, 2), " :") << k;
    EXPECT_EQ(row.substr(20), "AU") << k;
  }
  ExpectRows(LegendRow, {"+/- Time step=24 h", "TAB Change body", "  V Vectors=off",
                         "  Z Centring=off", "  L Light horizon=off", "  B Orbit lines=on",
                         "  D Demo mode on/off", "  N Redraw picture", "  F Area per time",
                         "Del Delete body", "</> Zoom=100", "  A Add asteroid", "Esc Quit", "",
                         "7 9 Turn 1=0°", "4 6 Turn 2=0°", "1 3 Turn 3=0°"});
}

TEST(EnglishEdition, TheSwitchesAndValuesAfterTheirKeys) {
  StartProgram({"planet=9", "lang=en"});
  for (const uint8_t key : {'V', 'Z', 'L', 'B', '+', '<', '7', '6', '6'}) CarryOutCommand(key);
  ControlPanel();  // the angle keys leave the panel to the main loop
  EXPECT_EQ(LegendRow(0, 19), "+/- Time step=26 h ");
  EXPECT_EQ(LegendRow(2, 16), "  V Vectors=on  ");
  EXPECT_EQ(LegendRow(3, 17), "  Z Centring=on  ");
  EXPECT_EQ(LegendRow(4, 22), "  L Light horizon=on  ");
  EXPECT_EQ(LegendRow(5, 20), "  B Orbit lines=off ");
  EXPECT_EQ(LegendRow(10, 12), "</> Zoom=50 ");
  EXPECT_EQ(LegendRow(14, 13), "7 9 Turn 1=9°");
  EXPECT_EQ(LegendRow(15, 15), "4 6 Turn 2=-18°");
}

TEST(EnglishEdition, TheKeplerPanelAndItsWaitForAKey) {
  StartProgram({"planet=9", "lang=en"});
  SimulationStep();
  SelectBody(kEarth);
  CarryOutCommand('F');
  SimulationStep();
  ExpectRows(LegendRow, {"Test of Kepler's 2nd law", "", "*", "Time   t : 8.640∙10^4  s", "*", "",
                         "  F Stop, show sector"});
  const std::string area = "Area   A : " + Utf8(FormatReal(kepler.keplerArea, 99, 3)) + " m²";
  EXPECT_EQ(LegendRow(2, 25).substr(0, area.size()), area);
  const std::string rate =
      "A / t : " + Utf8(FormatReal(kepler.keplerArea / kepler.keplerTime, 99, 4)) + " m²/s";
  EXPECT_EQ(LegendRow(4, 25).substr(0, rate.size()), rate);
  EXPECT_EQ(ObjectRow(0, 16), "4. Body: Earth  ");
  ShowKeplerSector(KeplerTurnComplete());
  EXPECT_EQ(LegendRow(6, 25), "Press any key to go on.  ");
  EXPECT_EQ(LegendRow(7, 25), std::string(25, ' '));
}

TEST(EnglishEdition, TheAsteroidsNamesAndTheDemoRecyclingThatKnowsThem) {
  StartProgram({"demo", "lang=en", "asteroid=3"});
  EXPECT_EQ(table.bodies[table.bodyCount].name, Cp437("Asteroid 3"));
  // Far away, the asteroids are replaced by new ones, numbered on; the Sun, the planets
  // and the Moon stay, however far.
  for (int16_t i = 1; i <= table.bodyCount; ++i) table.bodies[i].position = Vec3{1e13, 1e13, 0};
  table.bodies[1].position = Vec3{0, 0, 0};
  SimulationStep();
  EXPECT_GT(table.asteroidSerial, 3);
  std::string names;
  for (int16_t i = 1; i <= 6; ++i) names += std::string(table.bodies[i].name.View()) + ";";
  EXPECT_EQ(names, "Sun;Mercury;Venus;Earth;Mars;Moon;");
}

TEST(EnglishEdition, ThePausedTitle) {
  StartProgram({"planet=9", "lang=en"});
  PostPauseKey();
  EXPECT_EQ(HeadlessWindowTitle(), "Umlaufwerk – paused");
  HeadlessWhenWaiting([] { PostKey('x'); });
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(HeadlessWindowTitle(), "Umlaufwerk");
}

// The user's preferred languages as the backend gives them, the words above them.
TEST(EnglishEdition, TheLanguageFromThePlatformUnlessAWordSaysOtherwise) {
  const struct {
    std::vector<std::string> words;
    const char* preferred;
    const char* dateLine;
  } kCases[] = {
      {{"planet=3"}, "", "Datum: 19.12.1974"},
      {{"planet=3"}, "en_GB.UTF-8", "Date: 1974-12-19 "},
      {{"planet=3"}, "xx:en", "Date: 1974-12-19 "},
      {{"planet=3"}, "C", "Datum: 19.12.1974"},
      {{"planet=3"}, "en-US:en", "Date: 1974-12-19 "},
      {{"planet=3", "lang=de"}, "en-US:en", "Datum: 19.12.1974"},
      {{"lang=en", "planet=3", "lang=xx"}, "de_DE.UTF-8", "Date: 1974-12-19 "},
  };
  for (const auto& c : kCases) {
    ResetEverything();
    HeadlessSetPreferredLanguages(c.preferred);
    StartUpWith(c.words);
    SimulationStep();
    EXPECT_EQ(ReadFramebufferText(435, 0, 17), c.dateLine) << c.preferred;
  }
}

TEST(EnglishEditionDeathTest, StandardErrorAndTheUsageInEnglish) {
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"lang=en"}, {"x"});
      },
      ::testing::ExitedWithCode(1), "err:umlaufwerk: end of input, no planet count given\n$");
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        ResetEverything();
        HeadlessSetDisplayMissing(true);
        HeadlessSetPreferredLanguages("en_US.UTF-8");
        StartUpWith({});
      },
      ::testing::ExitedWithCode(1), "^out:err:umlaufwerk: no graphics window: no display\n$");
  // The language counts from the first word on, also for a --help before it.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        ResetEverything();
        StartUpWith({"--help", "lang=en"});
      },
      ::testing::ExitedWithCode(0),
      "^out:Umlaufwerk: the Sun, .*\n\nUsage: umlaufwerk \\[word \\.\\.\\.\\]\n.*"
      "  lang=[a-z|]+ +language of the texts .*err:$");
}

}  // namespace
