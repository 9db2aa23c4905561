// Start-up through the headless backend: the command line, the prompt, the first values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/pacing.h"
#include "kepler/kepler_state.h"
#include "panels/object_panel.h"
#include "panels/panel_metrics.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

// These are 24 characters, so the answer begins at column 25, the column the cursor returns to in
// the interactive test further down.
constexpr const char* kPrompt = "Planetenanzahl (1-14) : ";

// Searches the whole captured console output, so a prompt left over from an earlier start would
// count as well.
bool Prompted() { return HeadlessConsoleOutput().find(kPrompt) != std::string::npos; }

// Counts by name in the finished table, not from the option, so a number cut down at start-up
// shows.
int AsteroidsInTable() {
  // Bodies are numbered from 1, so the loop includes bodyCount; each matching name adds 1.
  int n = 0;
  for (int i = 1; i <= table.bodyCount; ++i)
    n += table.bodies[i].name.View().starts_with("Asteroid ");
  return n;
}

// The rows below fill the fields by position, so a field added or moved here means changing every
// row.
struct WordsCase {
  std::vector<std::string> words;
  std::vector<std::string> typed;  // at the prompt
  bool prompted;
  bool demo;
  // The count as the words or the prompt set it, not limited to the bodies that fit: planet=20
  // stays 20 while the table ends at 16 bodies.
  int planets;
  int asteroids;  // created at start-up
  // For example demo: 1 Sun + 4 planets + 1 Moon + 10 asteroids = 16, a full table; with two
  // planets there is no Moon, so planet=2 gives 3.
  int bodies;     // the Sun, the planets, the Moon when the Earth is there, the asteroids
  // 7200 for each unit of speed: speed=2.5 gives 18000. Without the word it is 86400, but with an
  // unreadable value 72000, as speed=10 would give.
  Real timeStep;
  // 0 is a valid rate; a negative or unreadable one leaves 60.
  int fps;
};

TEST(StartUp, CommandLineWords) {
  // Order matters between demo and asteroid: demo sets ten asteroids, so asteroid=3 counts only
  // after it. For planet, 0 means ask, or 4 in demo mode, while a negative, unreadable or too
  // large number (40000, but not 32767) gives 4 without asking.
  const WordsCase cases[] = {
      {{}, {"3"}, true, false, 3, 0, 5, 86400, 60},
      {{"demo"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=3"}, {}, false, true, 4, 3, 9, 86400, 60},
      {{"asteroid=3", "demo"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"demo", "asteroid=30"}, {}, false, true, 4, 10, 16, 86400, 60},
      {{"asteroid=7"}, {"2"}, true, false, 2, 7, 10, 86400, 60},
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
    // The brackets make blanks inside a word visible in a failure message, as in [planet=3 ].
    for (const std::string& w : c.words) words += "[" + w + "] ";
    StartProgram(c.words, c.typed);
    EXPECT_EQ(Prompted(), c.prompted) << words;
    EXPECT_EQ(mode.activity == Activity::kDemo, c.demo) << words;
    EXPECT_EQ(sim.planetCount, c.planets) << words;
    EXPECT_EQ(AsteroidsInTable(), c.asteroids) << words;
    EXPECT_EQ(table.bodyCount, c.bodies) << words;
    EXPECT_EQ(sim.timeStep, c.timeStep) << words;
    EXPECT_EQ(driver.framesPerSecond, c.fps) << words;
    // 319 is the middle of the 640 columns; 215 is the middle of columns 0 to 430, left of the
    // separator line at 431.
    EXPECT_EQ(frame.centreX, c.demo ? 319 : 215) << words;
    EXPECT_EQ(view.centring, c.demo) << words;
    EXPECT_TRUE(HeadlessWindowOpen()) << words;
  }
}

TEST(StartUp, GivesEverySettingItsFirstValue) {
  StartProgram({}, {"3"});
  // Formed through Power, as 1.1 x 10^9 and 6.67 x 10^-11: close to the decimal values.
  EXPECT_NEAR(frame.viewScale, 1.1e9, 1e-3);
  EXPECT_EQ(sim.timeStep, 86400);
  // The tolerance is relative, 1e-12 of the value; the absolute 1e-3 used for the view scale would
  // accept any tiny number here, even 0.
  EXPECT_NEAR(sim.gravConst, 6.67e-11, 6.67e-11 * 1e-12);
  EXPECT_NE(mode.activity, Activity::kDemo);
  EXPECT_EQ(view.sizeDivisor, 1);
  EXPECT_EQ(sim.planetCount, 3);
  EXPECT_EQ(driver.startOptions.asteroidCount, 0);
  EXPECT_EQ(driver.graphDriver, 9);
  EXPECT_EQ(driver.graphMode, 2);
  EXPECT_EQ(view.aspectRatio, 1);
  EXPECT_EQ(frame.centreX, 215);
  EXPECT_EQ(frame.centreY, 239);
  EXPECT_EQ(metrics.charWidth, 8);
  EXPECT_EQ(metrics.lineHeight, 11);
  // 0x55 and 0xAA are each other's complement, so alternating rows form a chequerboard.
  for (int row = 0; row < 8; ++row) EXPECT_EQ(metrics.fillPattern[row], row % 2 == 0 ? 0x55 : 0xAA);
  // No body has number 0, so this matches none, whereas selectedBody starts at 1, the Sun.
  EXPECT_EQ(objectPanel.previousBody, 0);
  EXPECT_EQ(view.selectedBody, 1);
  EXPECT_FALSE(view.lightHorizon);
  EXPECT_TRUE(view.orbitLines);
  EXPECT_FALSE(view.showVectors);
  EXPECT_TRUE(objectPanel.clearPending);
  EXPECT_EQ(date.year, 1974);
  EXPECT_EQ(date.month, 12);
  EXPECT_EQ(date.day, 19);
  EXPECT_EQ(date.hour + date.minute + date.second, 0);
  EXPECT_EQ(table.asteroidSerial, 0);
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(view.angleW1 + view.angleW2 + view.angleW3, 0);
  EXPECT_FALSE(view.centring);
  EXPECT_EQ(driver.framesPerSecond, 60);

  // The Sun, the first three planets and the Moon; the snapshot holds all sixteen slots.
  const char* names[] = {"Sonne", "Merkur", "Venus", "Erde", "Mond"};
  // An ASSERT, because the loop after it reads five bodies against five names.
  ASSERT_EQ(table.bodyCount, 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(table.bodies[i].name, names[i - 1]);
  // Runs past the five bodies in use to the last slot, so the unused slots must agree with the
  // snapshot too.
  for (int i = 1; i <= kMaxBodies; ++i) {
    EXPECT_EQ(table.savedBodies[i].name, table.bodies[i].name);
    EXPECT_EQ(table.savedBodies[i].position.x, table.bodies[i].position.x);
  }
  EXPECT_EQ(table.savedBodyCount, 0) << "first written by the main loop";

  // The separator line in light grey, nothing else in the scene area.
  for (int y = 0; y < 480; ++y) ASSERT_EQ(framebuffer[y][431], 7) << y;
  // ASSERT stops at the first wrong pixel; EXPECT could report up to 206,880 of them.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x <= 430; ++x) ASSERT_EQ(framebuffer[y][x], 0) << x << "," << y;
  }
  // Only searched for, since the prompt stands in the same output.
  EXPECT_NE(HeadlessConsoleOutput().find("Ein Moment bitte die Planeten werden definiert ...\n"),
            std::string::npos);
}

TEST(StartUp, DemoModeHasNoSeparatorLineAndCentresOnTheScreen) {
  StartProgram({"demo"});
  EXPECT_EQ(frame.centreX, 319);
  EXPECT_EQ(frame.centreY, 239);
  EXPECT_TRUE(view.centring);
  // The serial has counted the ten asteroids that demo creates.
  EXPECT_EQ(table.asteroidSerial, 10);
  for (int y = 0; y < 480; ++y) ASSERT_EQ(framebuffer[y][431], 0) << y;
  // Without the prompt the set-up line follows whatever the terminal held.
  EXPECT_EQ(HeadlessConsoleOutput(), "Ein Moment bitte die Planeten werden definiert ...\n");
}

TEST(AskPlanetCount, AsksAgainAtTheSamePlaceUntilANumberFrom1To14) {
  ResetEverything();
  // Set after the reset and before the start, which reads both this and the lines fed. Interactive
  // output carries the cursor sequences expected below; the end-of-input test shows the prompt
  // repeated on new lines instead.
  HeadlessSetInteractive(true);
  // Seven refused answers, then one accepted: a trailing blank is refused, a leading one is not.
  for (const char* line : {"3 ", "", "0", "15", "-1", "drei", "3.0", " 7"}) HeadlessFeedLine(line);
  StartUpWith({});
  EXPECT_EQ(sim.planetCount, 7) << "a leading blank is accepted";
  std::string expected = "\x1b[2J\x1b[HUmlaufwerk\n" + std::string(48, '~') + "\n" + kPrompt;
  // One sequence for each of the eight lines, the first included; it also clears what the previous
  // try left on the row.
  for (int i = 0; i < 8; ++i) expected += "\x1b[3;25H\x1b[K";  // each try at column 25, row 3
  expected += "Ein Moment bitte die Planeten werden definiert ...\n";
  EXPECT_EQ(HeadlessConsoleOutput(), expected);
}

// EXPECT_EXIT runs its block in a child process, so the exit does not end the test run.
// ShowTerminalAtExit comes first because the start does not return; the pattern then sees both
// streams, marked out: and err:.
TEST(AskPlanetCountDeathTest, EndOfInputEndsTheProgramWithExitCode1) {
  // Three prompts: for the empty line, for x, and for the read that finds the end of input.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({}, {"", "x"});
      },
      ::testing::ExitedWithCode(1),
      "^out:Umlaufwerk\n~+\n(Planetenanzahl \\(1-14\\) : \n){3}"
      "err:umlaufwerk: Eingabe zu Ende, keine Planetenanzahl erhalten\n$");
  // planet=0 leads to the prompt, and with nothing typed the first read already fails.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"planet=0"});
      },
      ::testing::ExitedWithCode(1), "err:umlaufwerk: Eingabe zu Ende");
}

TEST(StartUpDeathTest, WithoutADisplayItSaysSoBeforeThePromptAndExitsWith1) {
  // A valid answer is waiting, yet nothing may stand between out: and err:, which shows that the
  // prompt was never reached.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        ResetEverything();
        HeadlessSetDisplayMissing(true);
        HeadlessFeedLine("3");
        StartUpWith({});
      },
      ::testing::ExitedWithCode(1),
      "^out:err:umlaufwerk: Kein Grafikfenster möglich: kein Bildschirm\n$");
}

// The word stands between two ordinary ones, so it must take effect wherever it comes and before
// the missing display is noticed.
TEST(StartUpDeathTest, HelpAndVersionPrintTheirTextAndExitWith0EvenWithoutADisplay) {
  for (const char* word : {"--help", "--version"}) {
    EXPECT_EXIT(
        {
          ShowTerminalAtExit();
          ResetEverything();
          HeadlessSetDisplayMissing(true);
          StartUpWith({"planet=3", word, "demo"});
        },
        ::testing::ExitedWithCode(0),
        std::string(word) == "--help"
            ? "^out:Umlaufwerk: .*\nAufruf: umlaufwerk \\[Wort \\.\\.\\.\\]\n.*  comet .*  fps=N "
              ".*R beginnt von vorn.*err:$"
            : "^out:Umlaufwerk [0-9]+\\.[0-9]+\\.[0-9]+\nerr:$")
        << word;
  }
}

}  // namespace
