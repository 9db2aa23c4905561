// The link of a moment: the words U writes, and the picture a start from them draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/vector.h"
#include "driver/date_word.h"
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
#include "sim/sim_settings.h"
#include "support/scripted_input.h"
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

// "" for the same picture, else how many pixels differ and where.
std::string Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int count = 0, left = 640, right = -1, top = 480, bottom = -1;
  for (int i = 0; i < 640 * 480; ++i) {
    if (a[i] == b[i]) continue;
    ++count;
    left = std::min(left, i % 640);
    right = std::max(right, i % 640);
    top = std::min(top, i / 640);
    bottom = std::max(bottom, i / 640);
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels in x " + std::to_string(left) + ".." +
         std::to_string(right) + ", y " + std::to_string(top) + ".." + std::to_string(bottom);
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

// What a person does to the moment after its start: the link still gives its picture.
struct Change {
  const char* what;
  std::vector<std::string> words;
  std::vector<uint8_t> keys;  // each followed by `steps` passes
  int steps;
  bool pauseBeforeLink;
  std::vector<uint8_t> pausedKeys;  // typed while paused, before U
};

TEST(MomentLink, AFrozenOrChangedMomentGivesItsPicture) {
  const Change changes[] = {
      {"two-hour steps, then the step down to 0",
       {"date=2027-02-19", "planet=9", "speed=1", "at=2027-02-19T16:00"},
       {'-'},
       3,
       false,
       {}},
      {"paused", {"planet=5", "asteroid=2"}, {'\t', '\t'}, 30, true, {}},
      // Drawn again, a disc covers the last pixel of its trail: without trails.
      {"paused, another body selected", {"planet=4", "on="}, {'\t', '\t'}, 25, true, {'\t', '\t'}},
      // Z and B together leave trails of the frame they were drawn in: not with the keys.
      {"paused and centred, another body selected",
       {"planet=6", "speed=3", "on="},
       {'Z', '\t', '\t', '\t'},
       20,
       true,
       {'\t'}},
      {"the centring switched off", {"planet=4", "seed=1", "on=Z", "body=4"}, {'z'}, 40, false, {}},
      // Demo mode's whole screen brings other asteroids back than the scene does: none here.
      {"demo mode left", {"demo", "asteroid=0", "seed=5", "on=Z"}, {'D'}, 30, false, {}},
  };
  for (const Change& c : changes) {
    std::vector<std::string> words = c.words;
    words.push_back("fps=0");
    StartProgram(words);
    for (const uint8_t key : c.keys) {
      PostKey(key);
      for (int step = 0; step < c.steps; ++step) MainLoopPass();
    }
    if (c.pauseBeforeLink) PostPauseKey();
    for (const uint8_t key : c.pausedKeys) {
      PostKey(key);
      MainLoopPass();
    }
    const std::vector<uint8_t> taken = Screen();
    const std::string link = LinkLine();
    SCOPED_TRACE(std::string(c.what) + ": " + link);
    if (c.pauseBeforeLink) {
      EXPECT_EQ(Differences(Screen(), taken), "") << "U while paused";
    }
    EXPECT_EQ(Paused(), c.pauseBeforeLink);
    EXPECT_EQ(Differences(PictureOfLink(link), taken), "");
    EXPECT_EQ(Paused(), c.pauseBeforeLink) << "the link of a frozen moment opens frozen";
    EXPECT_EQ(LinkLine(), link);
  }
}

// A key that acts while paused acts on the moment shown and takes no step; the others
// still only resume.
TEST(MomentLink, WhilePausedTheLinkTheTableAndTheSelectionAct) {
  StartProgram({"planet=5", "fps=0"});
  for (int step = 0; step < 5; ++step) MainLoopPass();
  const SimDate next = date;
  PostPauseKey();
  PostKey('\t');
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(view.selectedBody, 2);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(date, next) << "no step";
  EXPECT_NE(LinkLine().find(" body=2 "), std::string::npos);
  EXPECT_EQ(date, next);
  PostKey('v');  // resumes, swallowed
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(view.showVectors);
}

// A start paused without at= shows the start's first picture, frozen.
TEST(MomentLink, APausedStartShowsItsFirstPicture) {
  StartProgram({"planet=3", "fps=0"});
  MainLoopPass();
  const std::vector<uint8_t> first = Screen();
  StartProgram({"planet=3", "fps=0", "pause"});
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Screen() == first);
}

// During the swept-area test U names the moment; the link opens it without the test.
TEST(MomentLink, TheLinkDuringTheAreaTestNamesTheMoment) {
  StartProgram({"planet=4", "fps=0"});
  PostKey('\t');
  PostKey('\t');
  PostKey('\t');
  PostKey('F');
  for (int step = 0; step < 20; ++step) MainLoopPass();
  ASSERT_EQ(mode.activity, Activity::kKeplerTest);
  const std::string link = LinkLine();
  EXPECT_NE(link.find(" body=4 "), std::string::npos) << link;
  EXPECT_NE(link.find(" at=1975-01-"), std::string::npos) << link;
  PictureOfLink(link);
  EXPECT_EQ(mode.activity, Activity::kNormal);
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

// A step the calendar cannot keep to the second (past 2^53 s) is a word not understood.
TEST(MomentLink, AStepTheCalendarCannotKeepIsNotUnderstood) {
  StartProgram({"planet=2", "fps=0", "speed=1e305", "then=-2e12", "speed=1e12"});
  EXPECT_EQ(HeadlessConsoleErrors(), "Nicht verstanden: speed=1e305 then=-2e12\n");
  EXPECT_EQ(sim.timeStep, 7.2e15);
}

// date= with a time of day starts the sky at that time: the Moon stands where the steps
// from 0h bring it (within a few kilometres of the 380 000), and the link names the time;
// now is the machine's moment.
TEST(MomentLink, TheRealSkyStartsAtItsTimeOfDay) {
  const auto moonFromEarth = [] {
    Vec3 d;
    VecSub(d, table.bodies[5].position, table.bodies[4].position);
    EXPECT_EQ(table.bodies[5].name, Text::FromBytes("Mond"));
    return d;
  };
  StartProgram({"date=2027-02-19", "planet=3", "speed=1", "fps=0", "at=2027-02-19T16:00"});
  const Vec3 stepped = moonFromEarth();  // drawn at 16:00, then stepped to 18:00
  StartProgram({"date=2027-02-19T18:00", "planet=3", "speed=1", "fps=0"});
  EXPECT_EQ(date, (SimDate{2027, 2, 19, 18, 0, 0, true}));
  EXPECT_LT(Distance(moonFromEarth(), stepped), 1e4);
  EXPECT_NE(LinkLine().find(" date=2027-02-19T18:00 "), std::string::npos);
  const SkyMoment before = NowInUniversalTime();
  StartProgram({"date=now", "planet=3", "fps=0"});
  const SkyMoment after = NowInUniversalTime();
  const int32_t started = date.hour * 3600 + date.minute * 60 + date.second;
  EXPECT_TRUE((started >= before.second && started <= after.second) ||
              after.second < before.second)  // midnight passed meanwhile
      << started << " between " << before.second << " and " << after.second;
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

// The bound counts the steps: 7.2 seconds a step (speed=0.001) go ten million times to
// 07:59:52.8 on 31 March 1977, the next second is out of reach.
TEST(MomentLink, TheMostStepsBoundTheReach) {
  const auto refused = [](std::string_view at) {
    const std::string_view words[] = {"speed=0.001", at};
    return !ParseStartOptions(words).runToGiven;
  };
  EXPECT_FALSE(refused("at=1977-03-31T07:59:52"));
  EXPECT_TRUE(refused("at=1977-03-31T07:59:53"));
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

// Paused during the run to a date, a key that acts while paused has no picture yet: it
// goes, and the pause holds the run.
TEST(MomentLink, APausedRunToADateStaysHeldByTheKeysThatActWhilePaused) {
  ResetEverything();
  bool paused = false;
  HeadlessWhenTextDrawn([&](int16_t, int16_t y, uint8_t, std::string_view) {
    if (y != 0 || paused) return;  // the first date line: pause, then U
    paused = true;
    PostPauseKey();
    PostKey('U');
  });
  SimDate held{};
  HeadlessWhenWaiting([&] {
    held = dateLine.shown;
    PostInput(QuitInput());
  });
  StartUpWith({"planet=3", "fps=0", "at=1980-01-01"});
  EXPECT_TRUE(paused);
  EXPECT_EQ(held, (SimDate{1974, 12, 19, 0, 0, 0})) << "held at the first picture";
  EXPECT_EQ(dateLine.shown, held);
  EXPECT_EQ(HeadlessConsoleOutput().find("at="), std::string::npos) << "no link";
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

// Random moments: random start words, keys before the first step and while the program runs,
// a random stretch of steps, a step changed at the end, the pause, then U. The link of each
// gives its picture, pixel for pixel. While the program runs the key is the selection:
// the others leave pictures that hold their history (the README names them).
TEST(MomentLink, RandomMomentsGiveTheirPictures) {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state](int below) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<int>(state % static_cast<uint64_t>(below));
  };
  const char* const starts[] = {"planet=3", "planet=5", "planet=9", "planet=14", "planet=4"};
  const char* const extras[] = {"asteroid=3", "comet",           "speed=0.5",
                                "speed=-3",   "date=2027-01-05", "date=1999-08-11T06:30",
                                "zoom=1",     "turn2=0.4",       "kepler=3",
                                "body=3",     "speed=0.0001"};
  const uint8_t before[] = {'\t', 'V', 'L', '7', '4', '3', '<', '>', 'Z', 'N', '6'};
  for (int round = 0; round < 24; ++round) {
    std::vector<std::string> words = {starts[next(5)], "fps=0",
                                      "seed=" + std::to_string(next(100000))};
    for (int i = next(3); i > 0; --i) words.push_back(extras[next(11)]);
    const bool lines = next(2) == 0;
    if (!lines) words.push_back("on=");
    StartProgram(words);
    for (int i = next(4); i > 0; --i) {
      PostKey(before[next(11)]);
      ReadPassInput();
    }
    for (int stretch = next(4) + 1; stretch > 0; --stretch) {
      for (int step = next(25) + 1; step > 0; --step) MainLoopPass();
      if (!lines || !view.centring) PostKey('\t');
    }
    MainLoopPass();
    if (next(3) == 0) PostKey('-');  // a step changed at the end: then=
    MainLoopPass();
    if (next(2) == 0) PostPauseKey();
    const std::vector<uint8_t> taken = Screen();
    const std::string link = LinkLine();
    SCOPED_TRACE(std::to_string(round) + ": " + link);
    EXPECT_EQ(Differences(PictureOfLink(link), taken), "");
  }
}
