// The link of a moment: the words U writes, and the picture a start from them draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "driver/number_conversion.h"
#include "driver/state_copies.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "view/view_settings.h"

namespace {

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The line U writes in the next pass, before that pass's step.
std::string LinkLine() {
  const std::size_t before = HeadlessConsoleOutput().size();
  PostKey('U');
  MainLoopPass();
  std::string line = HeadlessConsoleOutput().substr(before);
  EXPECT_TRUE(line.ends_with('\n')) << line;
  if (!line.empty()) line.pop_back();
  return line;
}

// FNV-1a of the 640 x 480 palette indices.
uint64_t PictureHash() {
  uint64_t hash = 14695981039346656037ull;
  for (const uint8_t index : Screen()) hash = (hash ^ index) * 1099511628211ull;
  return hash;
}

std::vector<uint8_t> PictureOfLink(const std::string& link) {
  std::vector<std::string> words = WordsOf(link);
  words.push_back("fps=0");
  StartProgram(words);
  return Screen();
}

struct Moment {
  const char* what;
  std::vector<std::string> words;  // the start
  std::vector<uint8_t> keys;       // pressed before the first step
  int steps;
};

// A person starts, sets the view and the page, lets it run, and takes the link; the link
// started anew draws the same picture, pixel for pixel.
TEST(MomentLink, StartsWithThePictureItWasTakenFrom) {
  const Moment moments[] = {
      {"the start, legend", {"planet=9"}, {}, 40},
      {"asteroids, first law", {"planet=4", "asteroid=3"}, {'\t', '\t', '\t', 'K', '<', 'V'}, 60},
      {"comet, third law, turned",
       {"planet=14", "comet", "speed=4"},
       {'K', 'K', '7', '7', '4', '3', 'L'},
       90},
      {"the real sky, the first law", {"date=2027-01-03", "planet=9"}, {'\t', '\t', '\t', 'K'}, 50},
      {"the real sky with asteroids, third law",
       {"date=1999-08-11", "planet=5", "asteroid=4", "speed=6"},
       {'K', 'K', '4', '4', 'V'},
       70},
      {"asteroids, zoomed out, centred, half a step",
       {"planet=6", "asteroid=5", "speed=0.5"},
       {'>', '>', 'Z', '\t', '\t', '\t', '1'},
       120},
  };
  for (const Moment& m : moments) {
    std::vector<std::string> words = m.words;
    words.push_back("fps=0");
    StartProgram(words);
    for (const uint8_t key : m.keys) {
      PostKey(key);
      ReadPassInput();
    }
    for (int step = 0; step < m.steps; ++step) MainLoopPass();
    const std::vector<uint8_t> taken = Screen();
    const std::string link = LinkLine();
    SCOPED_TRACE(std::string(m.what) + ": " + link);
    EXPECT_TRUE(PictureOfLink(link) == taken);
    // The link of the link's start is the link.
    EXPECT_EQ(LinkLine(), link);
  }
}

// The words of a moment keep their meaning from release to release: users' links name
// these pictures. A change of a picture here breaks the links people have shared; make it
// only with a new word, never by changing what these give. (A mended text of a page is no
// such change: the English first-law words and the ³ of T²/a³ redrew two of them, and the
// real sky's first-law figures, once read from a velocity kicked half a step too far, the
// last.)
TEST(MomentLink, OldLinksKeepTheirPictures) {
  struct Case {
    const char* link;
    uint64_t hash;
  };
  const Case cases[] = {
      {"lang=de planet=9 seed=1 body=1 on=B", 14404478955663809141ull},
      {"lang=en planet=9 seed=1 body=4 on=B at=1975-06-01", 11394137234358620855ull},
      {"lang=de planet=4 asteroid=3 seed=7 body=4 zoom=1 on=VB kepler=1 at=1975-02-17",
       5530592517071438362ull},
      {"lang=en planet=14 comet speed=4 seed=2 body=1 turn1=0.3 turn2=-0.15707963267948966 "
       "on=LB kepler=3 at=1975-09-05T00:00",
       5119333584810755775ull},
      {"lang=de demo seed=3 body=2 at=1975-01-31", 6454281133204373335ull},
      {"lang=en planet=9 date=2027-01-03 seed=4 body=4 kepler=1 on=B at=2027-03-01",
       5795781882962094719ull},
  };
  for (const Case& c : cases) {
    PictureOfLink(c.link);
    EXPECT_EQ(PictureHash(), c.hash) << c.link;
  }
}

// A word the program does not know, or one with a value it cannot read, is named in one
// line on standard error; the program starts all the same, with the others.
TEST(MomentLink, BadWordsAreNamedAndTheRestStarts) {
  StartProgram({"planet=3", "fps=0", "foo", "body=17", "at=1975-13-01", "on=VV", "kepler=2",
                "seed=4294967296", "turn1=x", "speed=fast", "lang=xx", "zoom=2"});
  EXPECT_EQ(HeadlessConsoleErrors(),
            "Nicht verstanden: foo body=17 at=1975-13-01 on=VV kepler=2 seed=4294967296 "
            "turn1=x speed=fast lang=xx\n");
  EXPECT_TRUE(HeadlessWindowOpen());
  EXPECT_EQ(table.bodyCount, 5);
  EXPECT_EQ(driver.zoomSteps, 2);

  // 68 years a step back in time (the calendar's largest) reach the Ides of March soon.
  StartProgram({"planet=3", "fps=0", "speed=-1e6", "seed=4294967295", "at=-0044-03-15T12:00:30",
                "on=", "kepler=3", "body=4", "turn3=1e-3"});
  EXPECT_EQ(HeadlessConsoleErrors(), "");
  EXPECT_EQ(driver.seed, 4294967295u);
  EXPECT_EQ(driver.startOptions.runTo, (SimDate{-44, 3, 15, 12, 0, 30}));
  EXPECT_FALSE(view.orbitLines);
  EXPECT_EQ(mode.page, ControlPage::kThirdLaw);
  EXPECT_EQ(view.selectedBody, 4);
  EXPECT_EQ(view.angleW3, 1e-3);
}

// The same seed, the same asteroids; without seed= the clock's seed, which the link names.
TEST(MomentLink, TheSeedRepeatsTheAsteroids) {
  StartProgram({"planet=2", "asteroid=4", "fps=0"});
  const uint32_t clockSeed = driver.seed;
  const BodyTable first = table.bodies;
  StartProgram({"planet=2", "asteroid=4", "fps=0", "seed=" + std::to_string(clockSeed)});
  EXPECT_TRUE(table.bodies == first);
  EXPECT_NE(LinkLine().find(" seed=" + std::to_string(clockSeed) + " "), std::string::npos);
}

// A date the steps reach shows; one they cannot reach (the wrong direction, a step of 0,
// farther than the most steps a start runs) is named at once with the words not
// understood, and the program starts at its start.
TEST(MomentLink, TheDateOfAtShowsOrIsNamedAtOnce) {
  const struct {
    std::vector<std::string> words;
    SimDate shown;  // the date of the first picture
    const char* errors;
  } cases[] = {
      {{"speed=-12", "at=1974-12-01"}, {1974, 12, 1, 0, 0, 0}, ""},
      {{"speed=5", "at=1975-01-01T13:00"}, {1975, 1, 1, 18, 0, 0}, ""},
      {{"speed=0", "at=1974-12-19"}, {1974, 12, 19, 0, 0, 0}, ""},
      {{"speed=-12", "at=2000-01-01"},
       {1974, 12, 19, 0, 0, 0},
       "Nicht verstanden: at=2000-01-01\n"},
      {{"speed=0", "at=1980-01-01"}, {1974, 12, 19, 0, 0, 0}, "Nicht verstanden: at=1980-01-01\n"},
      {{"at=1974-12-01", "foo"}, {1974, 12, 19, 0, 0, 0}, "Nicht verstanden: foo at=1974-12-01\n"},
      // Ten million days on lie in June of the year 29353.
      {{"at=29400-01-01"}, {1974, 12, 19, 0, 0, 0}, "Nicht verstanden: at=29400-01-01\n"},
      {{"date=2000-01-01", "at=2000-01-01T00:00:01", "speed=-1"},
       {2000, 1, 1, 0, 0, 0, true},
       "Nicht verstanden: at=2000-01-01T00:00:01\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    words.insert(words.begin(), {"planet=2", "fps=0"});
    StartProgram(words);
    SCOPED_TRACE(words.back());
    // A date not run to leaves the first picture to the main loop, at the start's date.
    EXPECT_EQ(dateLine.shown.month == 0 ? date : dateLine.shown, c.shown);
    EXPECT_EQ(HeadlessConsoleErrors(), c.errors);
  }
}

// The bound counts the steps: seven seconds a step (speed=0.001) go ten million times to
// 04:26:33 on 8 March 1977, one second more is out of reach.
TEST(MomentLink, TheMostStepsBoundTheReach) {
  const auto refused = [](std::string_view at) {
    const std::string_view words[] = {"speed=0.001", at};
    return !ParseStartOptions(words).runToGiven;
  };
  EXPECT_FALSE(refused("at=1977-03-08T04:26:33"));
  EXPECT_TRUE(refused("at=1977-03-08T04:26:34"));
}

// While the steps run to a far date, Esc and the window's close end the run at once, and
// the program after the first pass; keys and clicks before them are dropped.
TEST(MomentLink, EscOrTheCloseEndTheRunToADate) {
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "Esc");
    ResetEverything();
    PostKey('\t');
    PostInput(PressInput(100, 100, PointerButton::kLeft));
    PostInput(ReleaseInput(100, 100, PointerButton::kLeft));
    if (close) {
      PostInput(QuitInput());
    } else {
      PostKey(27);
      PostKey('D');
    }
    StartUpWith({"planet=3", "fps=0", "at=2500-01-01"});
    EXPECT_EQ(dateLine.shown.month, 0) << "no step ran";
    EXPECT_TRUE(MainLoopPass());
    EXPECT_EQ(view.selectedBody, 1);
    EXPECT_EQ(mode.activity, Activity::kNormal);
  }
}

TEST(WriteReal, TheShortestDecimalThatReadsBackExactly) {
  const struct {
    Real value;
    const char* written;
  } cases[] = {{0.5, "0.5"}, {0.1, "0.1"},      {0.15707963267948966 * 3, "0.47123889803846897"},
               {-0.0, "-0"}, {1e300, "1e+300"}, {5e-324, "5e-324"}};
  for (const auto& c : cases) {
    char out[40];
    EXPECT_EQ(std::string(out, WriteReal(c.value, out, sizeof out)), c.written);
    Real back = 1;
    ASSERT_TRUE(ConvertReal(c.written, back)) << c.written;
    EXPECT_EQ(back, c.value) << c.written;
  }
}

}  // namespace
