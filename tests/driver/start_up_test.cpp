// Start-up through the headless backend: the command line, the prompt, the first values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/settings.h"
#include "driver/driver_fixture.h"
#include "driver/pacing.h"
#include "kepler/kepler_state.h"
#include "screen/framebuffer.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"

namespace {

constexpr const char* kPrompt = "Planetenanzahl (1-14) : ";

bool Prompted() { return HeadlessConsoleOutput().find(kPrompt) != std::string::npos; }

int AsteroidsInTable() {
  int n = 0;
  for (int i = 1; i <= bodyCount; ++i) n += bodies[i].name.View().starts_with("Asteroid ");
  return n;
}

struct WordsCase {
  std::vector<std::string> words;
  std::vector<std::string> typed;  // at the prompt
  bool prompted;
  bool demo;
  int planets;
  int asteroids;  // created at start-up
  int bodies;     // the Sun, the planets, the Moon when the Earth is there, the asteroids
  Real timeStep;
  int fps;
};

TEST(StartUp, CommandLineWords) {
  const WordsCase cases[] = {
      {{}, {"3"}, true, false, 3, 0, 5, 86400, 60},
      {{"demo"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=3"}, {}, false, true, 4, 3, 9, 86400, 60},
      {{"asteroid=3", "demo"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=30"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"asteroid=7"}, {"2"}, true, false, 2, 0, 3, 86400, 60},
      {{"demo", "asteroid=-1"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=70000"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=0"}, {}, false, true, 4, 0, 6, 86400, 60},
      {{"planet=2", "speed=1"}, {}, false, false, 2, 0, 3, 7200, 60},
      {{"planet=2", "speed=2.5"}, {}, false, false, 2, 0, 3, 18000, 60},
      {{"planet=2", "speed="}, {}, false, false, 2, 0, 3, 72000, 60},
      {{"planet=2", "speed=schnell"}, {}, false, false, 2, 0, 3, 72000, 60},
      {{"planet=2", "speed=$A"}, {}, false, false, 2, 0, 3, 72000, 60},
      {{"planet=2", "speed=0"}, {}, false, false, 2, 0, 3, 0, 60},
      {{"planet=2", "speed=-1"}, {}, false, false, 2, 0, 3, -7200, 60},
      {{"planet=9"}, {}, false, false, 9, 0, 11, 86400, 60},
      {{"planet=0"}, {"1"}, true, false, 1, 0, 2, 86400, 60},
      {{"demo", "planet=0"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"planet=-2"}, {}, false, false, 4, 0, 6, 86400, 60},
      {{"planet=viele"}, {}, false, false, 4, 0, 6, 86400, 60},
      {{"planet=20"}, {}, false, false, 20, 0, 16, 86400, 60},
      {{"planet=$A"}, {}, false, false, 10, 0, 12, 86400, 60},
      {{"planet= 3"}, {}, false, false, 3, 0, 5, 86400, 60},
      {{"planet=3 "}, {}, false, false, 4, 0, 6, 86400, 60},
      {{"planet=40000"}, {}, false, false, 4, 0, 6, 86400, 60},
      {{"planet=32767"}, {}, false, false, 32767, 0, 16, 86400, 60},
      {{"demo", "planet=1"}, {}, false, true, 1, 10, 12, 86400, 60},
      // Capitals, near misses and unknown words are ignored.
      {{"Demo", "Speed=3", "PLANET=5", "Asteroid=2", "demox", "--Help", "-h"},
       {"2"},
       true,
       false,
       2,
       0,
       3,
       86400,
       60},
      // Later words override earlier ones.
      {{"planet=3", "planet=5", "speed=1", "speed=2"}, {}, false, false, 5, 0, 7, 14400, 60},
      {{"planet=2", "fps=0"}, {}, false, false, 2, 0, 3, 86400, 0},
      {{"planet=2", "fps=30", "fps=120"}, {}, false, false, 2, 0, 3, 86400, 120},
      {{"planet=2", "fps=oft"}, {}, false, false, 2, 0, 3, 86400, 60},
      {{"planet=2", "fps=-5"}, {}, false, false, 2, 0, 3, 86400, 60},
  };
  for (const WordsCase& c : cases) {
    std::string words;
    for (const std::string& w : c.words) words += "[" + w + "] ";
    StartProgram(c.words, c.typed);
    EXPECT_EQ(Prompted(), c.prompted) << words;
    EXPECT_EQ(demoMode, c.demo) << words;
    EXPECT_EQ(planetCount, c.planets) << words;
    EXPECT_EQ(AsteroidsInTable(), c.asteroids) << words;
    EXPECT_EQ(bodyCount, c.bodies) << words;
    EXPECT_EQ(timeStep, c.timeStep) << words;
    EXPECT_EQ(framesPerSecond, c.fps) << words;
    EXPECT_EQ(centreX, c.demo ? 319 : 215) << words;
    EXPECT_EQ(centring, c.demo) << words;
    EXPECT_TRUE(HeadlessWindowOpen()) << words;
  }
}

TEST(StartUp, GivesEverySettingItsFirstValue) {
  StartProgram({}, {"3"});
  // Formed through Power, as 1.1 x 10^9 and 6.67 x 10^-11: close to the decimal values.
  EXPECT_NEAR(viewScale, 1.1e9, 1e-3);
  EXPECT_EQ(timeStep, 86400);
  EXPECT_NEAR(gravConst, 6.67e-11, 6.67e-11 * 1e-12);
  EXPECT_FALSE(demoMode);
  EXPECT_EQ(sizeDivisor, 1);
  EXPECT_EQ(planetCount, 3);
  EXPECT_EQ(asteroidCount, 0);
  EXPECT_EQ(graphDriver, 9);
  EXPECT_EQ(graphMode, 2);
  EXPECT_EQ(aspectRatio, 1);
  EXPECT_EQ(centreX, 215);
  EXPECT_EQ(centreY, 239);
  EXPECT_EQ(charWidth, 8);
  EXPECT_EQ(lineHeight, 11);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(fillPattern[row], row % 2 == 0 ? 0x55 : 0xAA);
  EXPECT_EQ(previousBody, 0);
  EXPECT_EQ(selectedBody, 1);
  EXPECT_FALSE(lightHorizon);
  EXPECT_TRUE(orbitLines);
  EXPECT_FALSE(showVectors);
  EXPECT_TRUE(clearPending);
  EXPECT_EQ(simDate.year, 1974);
  EXPECT_EQ(simDate.month, 12);
  EXPECT_EQ(simDate.day, 19);
  EXPECT_EQ(simDate.hour + simDate.minute + simDate.second, 0);
  EXPECT_EQ(asteroidSerial, 0);
  EXPECT_FALSE(keplerActive);
  EXPECT_EQ(angleW1 + angleW2 + angleW3, 0);
  EXPECT_FALSE(centring);
  EXPECT_EQ(framesPerSecond, 60);

  // The Sun, the first three planets and the Moon; the snapshot holds all sixteen slots.
  const char* names[] = {"Sonne", "Merkur", "Venus", "Erde", "Mond"};
  ASSERT_EQ(bodyCount, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(bodies[i].name, names[i - 1]);
  for (int i = 1; i <= kMaxBodies; ++i) {
    EXPECT_EQ(savedBodies[i].name, bodies[i].name);
    EXPECT_EQ(savedBodies[i].position.x, bodies[i].position.x);
  }
  EXPECT_EQ(savedBodyCount, 0) << "first written by the main loop";

  // The separator line in light grey, nothing else in the scene area.
  for (int y = 0; y < 480; ++y) ASSERT_EQ(framebuffer[y][431], 7) << y;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x <= 430; ++x) ASSERT_EQ(framebuffer[y][x], 0) << x << "," << y;
  }
  EXPECT_NE(HeadlessConsoleOutput().find("Ein Moment bitte die Planeten werden definiert ...\n"),
            std::string::npos);
}

TEST(StartUp, DemoModeHasNoSeparatorLineAndCentresOnTheScreen) {
  StartProgram({"demo"});
  EXPECT_EQ(centreX, 319);
  EXPECT_EQ(centreY, 239);
  EXPECT_TRUE(centring);
  EXPECT_EQ(asteroidSerial, 10);
  for (int y = 0; y < 480; ++y) ASSERT_EQ(framebuffer[y][431], 0) << y;
  // Without the prompt the set-up line follows whatever the terminal held.
  EXPECT_EQ(HeadlessConsoleOutput(), "Ein Moment bitte die Planeten werden definiert ...\n");
}

TEST(AskPlanetCount, AsksAgainAtTheSamePlaceUntilANumberFrom1To14) {
  ResetEverything();
  HeadlessSetInteractive(true);
  for (const char* line : {"3 ", "", "0", "15", "-1", "drei", "3.0", " 7"}) HeadlessFeedLine(line);
  ProgramWords none({});
  StartUp();
  EXPECT_EQ(planetCount, 7) << "a leading blank is accepted";
  std::string expected = "\x1b[2J\x1b[HUmlaufwerk\n" + std::string(48, '~') + "\n" + kPrompt;
  for (int i = 0; i < 8; ++i) expected += "\x1b[3;25H\x1b[K";  // each try at column 25, row 3
  expected += "Ein Moment bitte die Planeten werden definiert ...\n";
  EXPECT_EQ(HeadlessConsoleOutput(), expected);
}

TEST(AskPlanetCountDeathTest, EndOfInputEndsTheProgramWithExitCode1) {
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({}, {"", "x"});
      },
      ::testing::ExitedWithCode(1),
      "^out:Umlaufwerk\n~+\n(Planetenanzahl \\(1-14\\) : \n){3}"
      "err:umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten\n$");
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"planet=0"});
      },
      ::testing::ExitedWithCode(1), "err:umlaufwerk: Eingabe zu Ende");
}

TEST(StartUpDeathTest, WithoutADisplayItSaysSoBeforeThePromptAndExitsWith1) {
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        ResetEverything();
        HeadlessSetDisplayMissing(true);
        HeadlessFeedLine("3");
        ProgramWords none({});
        StartUp();
      },
      ::testing::ExitedWithCode(1),
      "^out:err:umlaufwerk: Kein Grafikfenster möglich: kein Bildschirm\n$");
}

TEST(StartUpDeathTest, HelpAndVersionPrintTheirTextAndExitWith0EvenWithoutADisplay) {
  for (const char* word : {"--help", "--version"}) {
    EXPECT_EXIT(
        {
          ShowTerminalAtExit();
          ResetEverything();
          HeadlessSetDisplayMissing(true);
          ProgramWords words({"planet=3", word, "demo"});
          StartUp();
        },
        ::testing::ExitedWithCode(0),
        std::string(word) == "--help"
            ? "^out:Umlaufwerk: .*\nAufruf: umlaufwerk \\[Wort \\.\\.\\.\\]\n.*  fps=N .*err:$"
            : "^out:Umlaufwerk [0-9]+\\.[0-9]+\\.[0-9]+\nerr:$")
        << word;
  }
}

}  // namespace
