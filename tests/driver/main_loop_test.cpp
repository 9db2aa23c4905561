// The main loop through the headless backend: keys posted as the window would post them,
// the passes run one by one, the results read off the settings and the framebuffer.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/shut_down.h"
#include "kepler/kepler_state.h"
#include "panels/object_panel.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "support/screen_text.h"
#include "view/view_settings.h"

namespace {

// Pi/20, or nine degrees: the turn that one press of a digit key makes.
constexpr Real kAngleStep = 0.15707963267948966;

// The default lets {'v'} stand for a plain key, while {60, true} is an extended one.
struct Key {
  uint8_t code;
  bool extended = false;  // 0, then code as the scan code
};

constexpr Key kTab{9};
// Shift-Tab has no character code of its own here and comes as an extended key, unlike Tab.
constexpr Key kShiftTab{15, true};
constexpr Key kBackspace{8};
constexpr Key kEsc{27};
constexpr Key kF2{60, true};
constexpr Key kF4{62, true};

// Only queues the keys; nothing is read until a pass runs, so several can be waiting at once.
void Post(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (key.extended) {
      PostExtendedKey(key.code);
    } else {
      PostKey(key.code);
    }
  }
}

// Markers in the scene area, the panel column and on the separator line; a wipe of the
// scene area takes the first, a cleared screen all three.
constexpr int kSceneX = 100, kSceneY = 100, kPanelX = 600, kPanelY = 200;
// Colour 5 is not 0, so a marker that later reads 0 has been painted over. Call it after
// StartProgram, which draws the screen anew.
void SetMarkers() {
  SetPixel(kSceneX, kSceneY, 5);
  SetPixel(kPanelX, kPanelY, 5);
}
// Tells something only after SetMarkers, since an untouched black pixel reads 0 as well.
bool SceneWiped() { return framebuffer[kSceneY][kSceneX] == 0; }
bool ScreenCleared() { return framebuffer[kPanelY][kPanelX] == 0; }
bool SeparatorShown() { return framebuffer[240][431] == 7; }

// Looks for the text anywhere on the screen, so it does not prove the place where it stands.
bool Shows(const char* utf8) { return FindText(FramebufferPixelLit, utf8).has_value(); }

// The keys of one case read as the passes read them, without a simulation step between
// them. True when a pass ended the loop.
bool ReadAll(const std::vector<Key>& keys) {
  Post(keys);
  // Asks for waiting input instead of counting keys, because one read can take two of them: the F
  // that ends the Kepler test also uses up the key that closes its pause. A posted quit has to
  // count as waiting too, as the cases that close the window post no key.
  while (KeyWaiting()) {
    ReadPassInput();
    // Keys behind the one that ended the loop stay unread.
    if (PassEnds()) return true;
  }
  return false;
}

// One row of the key table. The test starts the program with words, runs before, sets the markers,
// reads keys and then runs check; ends is the result expected from ReadAll.
struct KeyCase {
  const char* name;
  std::vector<std::string> words;
  std::function<void()> before;
  std::vector<Key> keys;
  std::function<void()> check;
  bool ends = false;
};

// Fills the slots that need no action, because calling an empty std::function would throw.
void Nothing() {}

// The list is built on the first call, while the tests are being registered, so a row must do its
// work inside its lambdas and not while it is constructed.
const std::vector<KeyCase>& KeyCases() {
  static const std::vector<KeyCase> cases = {
      {"Tab on the last body selects body 1",
       {"planet=9"},
       [] { view.selectedBody = 11; },
       {kTab},
       [] {
         // planet=9 makes eleven bodies: the Sun, nine planets and the Moon. The step past slot 11
         // therefore wraps to 1.
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_EQ(objectPanel.previousBody, 11);
         EXPECT_FALSE(SceneWiped()) << "nothing to wipe without centring";
       }},
      {"Shift-Tab on body 1 selects the last body",
       {"planet=9"},
       Nothing,
       {kShiftTab},
       [] {
         EXPECT_EQ(view.selectedBody, 11);
         EXPECT_EQ(objectPanel.previousBody, 1);
       }},
      {"Tab and Shift-Tab with centring wipe the scene",
       {"planet=9"},
       [] {
         view.centring = true;
         // Lowered first, so that a raised flag afterwards can only come from the keys.
         objectPanel.clearPending = false;
       },
       {kTab, kTab, kShiftTab},
       [] {
         // The selection goes 1, 2, 3 and back to 2, which leaves 3 as the previous body.
         EXPECT_EQ(view.selectedBody, 2);
         EXPECT_EQ(objectPanel.previousBody, 3);
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
       }},
      {"+ and - step the time by two hours, through 0 to negative",
       {"planet=9"},
       [] { sim.timeStep = 7200; },
       {{'-'}},
       [] { EXPECT_EQ(sim.timeStep, 0); }},
      {"- twice from 7200 gives -7200, taken as it is",
       {"planet=9"},
       [] { sim.timeStep = 7200; },
       {{'-'}, {'-'}},
       [] { EXPECT_EQ(sim.timeStep, -7200); }},
      {"+ from the start",
       {"planet=9"},
       Nothing,
       {{'+'}},
       [] {
         // 86400 + 7200 = 93600 seconds, which the panel shows as 26 hours.
         EXPECT_EQ(sim.timeStep, 93600);
         EXPECT_TRUE(Shows("Zeit-Schritt=26 h"));
         EXPECT_FALSE(SceneWiped());
       }},
      {"> doubles the scale and the divisor above 10^9 m per pixel",
       {"planet=9"},
       Nothing,
       {{'>'}},
       [] {
         // The start scale is 1.1e9 m per pixel, and the panel gives the zoom as a percentage of
         // it.
         EXPECT_DOUBLE_EQ(frame.viewScale, 2.2e9);
         EXPECT_EQ(view.sizeDivisor, 2);
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
         EXPECT_TRUE(Shows("Zoom=200"));
       }},
      {"> then < returns to the start",
       {"planet=9"},
       Nothing,
       {{'>'}, {'<'}},
       [] {
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_EQ(view.sizeDivisor, 1);
       }},
      {"> then < then <: 5.5 x 10^8 with the divisor staying 1",
       {"planet=9"},
       Nothing,
       {{'>'}, {'<'}, {'<'}},
       [] {
         // The scale goes 1.1e9, 2.2e9, 1.1e9, 5.5e8 while the divisor goes 1, 2, 1, 1: it is an
         // integer that stops at 1, so only the scale shrinks further.
         EXPECT_DOUBLE_EQ(frame.viewScale, 5.5e8);
         EXPECT_EQ(view.sizeDivisor, 1);
       }},
      {"seven < reach 8593750 m per pixel",
       {"planet=9"},
       Nothing,
       {{'<'}, {'<'}, {'<'}, {'<'}, {'<'}, {'<'}, {'<'}},
       [] {
         // 1.1e9 / 2^7 = 8593750, the smallest scale the key reaches.
         EXPECT_DOUBLE_EQ(frame.viewScale, 8593750);
         EXPECT_EQ(view.sizeDivisor, 1);
       }},
      {"the eighth < does nothing, not even a wipe",
       {"planet=9"},
       [] {
         // Uses up the seven halvings that are allowed, so the key under test is the first one
         // refused.
         for (int i = 0; i < 7; ++i) CarryOutCommand('<');
         SetMarkers();
         objectPanel.clearPending = false;
       },
       {{'<'}},
       [] {
         EXPECT_DOUBLE_EQ(frame.viewScale, 8593750);
         EXPECT_FALSE(SceneWiped());
         EXPECT_FALSE(objectPanel.clearPending);
       }},
      {"F2 acts as < and F4 as >",
       {"planet=9"},
       Nothing,
       {kF4, kF4, kF2},
       [] {
         // Two doublings and one halving: 2.2e9, 4.4e9, 2.2e9, with the divisor at 2, 4, 2.
         EXPECT_DOUBLE_EQ(frame.viewScale, 2.2e9);
         EXPECT_EQ(view.sizeDivisor, 2);
       }},
      {"the cursor keys and the other keys without a command do nothing",
       {"planet=9"},
       [] { objectPanel.clearPending = false; },
       {{72, true}, {75, true}, {77, true}, {80, true}, {59, true}, {13}, {'x'}, {' '}, {'2'}},
       [] {
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_EQ(table.bodyCount, 11);
         EXPECT_EQ(sim.timeStep, 86400);
         EXPECT_NE(mode.activity, Activity::kDemo);
         EXPECT_FALSE(SceneWiped());
         EXPECT_FALSE(objectPanel.clearPending);
       }},
      {"Backspace on the last body deletes it and selects body 1",
       {"planet=9"},
       [] { view.selectedBody = 11; },
       {kBackspace},
       [] {
         EXPECT_EQ(table.bodyCount, 10);
         // Slot 11 no longer holds a body after the deletion, so the selection cannot stay there.
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_EQ(table.bodies[10].name, "Pluto");
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
       }},
      {"Backspace on body 1 moves every other body down a slot in both tables",
       {"planet=9"},
       [] { table.savedBodies[2].name = Cp437("gesichert"); },
       {kBackspace},
       [] {
         EXPECT_EQ(table.bodyCount, 10);
         EXPECT_EQ(view.selectedBody, 1);
         EXPECT_EQ(table.bodies[1].name, "Merkur");
         EXPECT_EQ(table.bodies[10].name, "Mond");
         // The name planted in slot 2 has moved to slot 1. Both tables must shift together, or one
         // index would mean different bodies in the current and the saved state.
         EXPECT_EQ(table.savedBodies[1].name, "gesichert");
       }},
      {"Backspace with one body left does nothing",
       {"planet=9"},
       [] {
         // Shrinks the table by its count alone; the Sun in slot 1 is then the last body and must
         // survive.
         table.bodyCount = 1;
         objectPanel.clearPending = false;
       },
       {kBackspace},
       [] {
         EXPECT_EQ(table.bodyCount, 1);
         EXPECT_EQ(table.bodies[1].name, "Sonne");
         EXPECT_FALSE(SceneWiped());
         EXPECT_FALSE(objectPanel.clearPending);
       }},
      {"A adds an asteroid",
       {"planet=9"},
       [] { table.bodiesChanged = false; },
       {{'a'}},
       [] {
         EXPECT_EQ(table.bodyCount, 12);
         EXPECT_EQ(table.bodies[12].name, "Asteroid 1");
         EXPECT_TRUE(table.bodiesChanged) << "the object panel's list is drawn anew";
       }},
      {"A with a full table adds nothing",
       {"planet=14"},
       Nothing,
       {{'A'}},
       [] {
         // planet=14 already fills the table with 16 bodies. The refused asteroid uses up no
         // serial number either.
         EXPECT_EQ(table.bodyCount, 16);
         EXPECT_EQ(table.asteroidSerial, 0);
       }},
      {"V, Z, L and B switch, in either case",
       {"planet=9"},
       Nothing,
       {{'v'}, {'L'}, {'b'}},
       [] {
         EXPECT_TRUE(view.showVectors);
         EXPECT_TRUE(view.lightHorizon);
         // Orbit lines are on at the start, so the same kind of key press switches them off while
         // the other two go on.
         EXPECT_FALSE(view.orbitLines);
         EXPECT_TRUE(Shows("Vektoranzeige=an"));
         EXPECT_TRUE(Shows("Lichthorizont=an"));
         EXPECT_TRUE(Shows("Bahnlinien=aus"));
         EXPECT_FALSE(SceneWiped()) << "lines already drawn stay";
       }},
      {"V off again asks for the full object panel",
       {"planet=9"},
       [] {
         view.showVectors = true;
         objectPanel.clearPending = false;
       },
       {{'V'}},
       [] {
         EXPECT_FALSE(view.showVectors);
         EXPECT_TRUE(objectPanel.clearPending);
       }},
      {"Z on with orbit lines wipes the trails",
       {"planet=9"},
       [] { objectPanel.clearPending = false; },
       {{'z'}},
       [] {
         EXPECT_TRUE(view.centring);
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
         EXPECT_TRUE(Shows("Zentrierung=an"));
       }},
      {"Z on without orbit lines wipes nothing",
       {"planet=9"},
       [] {
         // Without orbit lines there are no trails to become wrong when the view starts to follow
         // a body, so the scene may stay; the object panel is still drawn in full.
         view.orbitLines = false;
         objectPanel.clearPending = false;
       },
       {{'Z'}},
       [] {
         EXPECT_TRUE(view.centring);
         EXPECT_FALSE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
       }},
      {"Z off wipes nothing",
       {"planet=9"},
       [] {
         view.centring = true;
         objectPanel.clearPending = false;
       },
       {{'Z'}},
       [] {
         EXPECT_FALSE(view.centring);
         EXPECT_FALSE(SceneWiped());
         EXPECT_FALSE(objectPanel.clearPending);
       }},
      {"the six digit keys turn the view by pi/20 and wipe the scene",
       {"planet=9"},
       [] { objectPanel.clearPending = false; },
       {{'7'}, {'7'}, {'9'}, {'4'}, {'6'}, {'6'}, {'1'}, {'1'}, {'1'}, {'3'}},
       [] {
         // Each pair of keys works against itself: 7, 7, 9 gives 2 - 1 = 1 step, 4, 6, 6 gives 1 -
         // 2 = -1, and 1, 1, 1, 3 gives 3 - 1 = 2.
         EXPECT_DOUBLE_EQ(view.angleW1, kAngleStep);
         EXPECT_DOUBLE_EQ(view.angleW2, -kAngleStep);
         EXPECT_DOUBLE_EQ(view.angleW3, 2 * kAngleStep);
         EXPECT_TRUE(SceneWiped());
         EXPECT_TRUE(objectPanel.clearPending);
       }},
      {"N clears the screen and draws the panel and the separator line",
       {"planet=9"},
       [] { objectPanel.clearPending = false; },
       {{'n'}},
       [] {
         // This marker lies in the panel column, which a mere wipe of the scene does not touch.
         EXPECT_TRUE(ScreenCleared());
         EXPECT_TRUE(SeparatorShown());
         EXPECT_TRUE(objectPanel.clearPending);
         EXPECT_TRUE(Shows("Bild Neuaufbau"));
       }},
      {"D enters demo mode: the screen cleared, the origin in its middle",
       {"planet=9"},
       [] { objectPanel.clearPending = false; },
       {{'d'}},
       [] {
         EXPECT_EQ(mode.activity, Activity::kDemo);
         EXPECT_EQ(frame.centreX, 319);
         // The D is used up by the switch, so the rest of the pass does not see it as a key.
         EXPECT_EQ(driver.lastKey, 0);
         EXPECT_TRUE(ScreenCleared());
         EXPECT_FALSE(SeparatorShown());
         EXPECT_TRUE(objectPanel.clearPending);
         EXPECT_FALSE(Shows("Zoom=")) << "no panel";
         EXPECT_FALSE(view.centring) << "entering with D keeps centring as it was";
         EXPECT_EQ(table.bodyCount, 11) << "and adds no asteroids";
       }},
      {"D, then D again: back with the origin at 215 and the separator line",
       {"planet=9"},
       Nothing,
       {{'D'}, {'d'}},
       [] {
         EXPECT_NE(mode.activity, Activity::kDemo);
         EXPECT_EQ(frame.centreX, 215);
         EXPECT_TRUE(SeparatorShown());
         EXPECT_TRUE(Shows("Zoom=100"));
         // Going into demo mode and back leaves the table as it was, with no asteroids added on
         // the way.
         EXPECT_EQ(table.bodyCount, 11);
       }},
      {"F with the Sun selected starts nothing",
       {"planet=9"},
       Nothing,
       {{'f'}},
       [] { EXPECT_NE(mode.activity, Activity::kKeplerTest); }},
      {"F with body 2 selected starts the test from zero",
       {"planet=9"},
       [] {
         // Body 1 cannot start the test. The odd values that follow are leftovers which the start
         // has to set back to zero.
         view.selectedBody = 2;
         kepler.keplerArea = 5;
         kepler.keplerTime = 6;
         kepler.keplerPointCount = 7;
       },
       {{'F'}},
       [] {
         EXPECT_EQ(mode.activity, Activity::kKeplerTest);
         EXPECT_EQ(kepler.keplerArea, 0);
         EXPECT_EQ(kepler.keplerTime, 0);
         EXPECT_EQ(kepler.keplerPointCount, 0);
       }},
      {"during the test the keys of the normal mode are dropped",
       {"planet=9"},
       [] {
         view.selectedBody = 2;
         // Enters the test directly, so that the whole list of posted keys arrives while it is
         // running.
         CarryOutCommand('F');
       },
       {{'+'}, {'v'}, {'>'}, kTab, kShiftTab, kF2, {'7'}, {'d'}, {'a'}, kBackspace, {'n'}},
       [] {
         EXPECT_EQ(mode.activity, Activity::kKeplerTest);
         EXPECT_EQ(sim.timeStep, 86400);
         EXPECT_FALSE(view.showVectors);
         EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9);
         EXPECT_EQ(view.selectedBody, 2);
         EXPECT_EQ(view.angleW1, 0);
         EXPECT_NE(mode.activity, Activity::kDemo);
         EXPECT_EQ(table.bodyCount, 11);
         // Covers the n at the end of the list, which in the normal mode would have cleared the
         // panel column.
         EXPECT_FALSE(ScreenCleared());
       }},
      {"F during the test ends it: one key consumed by the pause, the panel back",
       {"planet=9"},
       [] {
         view.selectedBody = 2;
         CarryOutCommand('F');
       },
       {{'f'}, {'+'}, {'+'}},
       [] {
         EXPECT_NE(mode.activity, Activity::kKeplerTest);
         // Had both presses counted, the step would be 100800.
         EXPECT_EQ(sim.timeStep, 93600) << "the first + only ended the pause";
         EXPECT_TRUE(Shows("Zeit-Schritt=26 h"));
       }},
      {"Esc during the test ends the program",
       {"planet=9"},
       [] {
         view.selectedBody = 2;
         CarryOutCommand('F');
       },
       {kEsc},
       Nothing,
       true},
      {"Esc ends the program",
       {"planet=9"},
       Nothing,
       {{'v'}, kEsc},
       [] { EXPECT_TRUE(view.showVectors); },
       true},
      {"in demo mode any key but D ends the program", {"demo"}, Nothing, {{'x'}}, Nothing, true},
      {"in demo mode a digit ends the program too",
       {"demo"},
       Nothing,
       {{'7'}},
       [] { EXPECT_EQ(view.angleW1, 0); },
       true},
      {"in demo mode an extended key ends it with its scan code",
       {"demo"},
       Nothing,
       {{59, true}},
       Nothing,
       true},
      {"in demo mode the scan code 68 (F10) reads as D",
       {"demo"},
       Nothing,
       {{68, true}},
       [] {
         // 68 is also the character code of D, and 100 in the next case that of d: demo mode
         // compares the bare code, so these two extended keys act as the letter. Any other scan
         // code, such as 59 above, ends the program.
         EXPECT_NE(mode.activity, Activity::kDemo);
         EXPECT_EQ(frame.centreX, 215);
         EXPECT_TRUE(view.centring) << "leaving demo mode keeps centring";
       }},
      {"in demo mode the scan code 100 (Ctrl-F7) reads as D",
       {"demo"},
       Nothing,
       {{100, true}},
       [] { EXPECT_NE(mode.activity, Activity::kDemo); }},
      {"closing the window ends the program", {"planet=9"}, [] { PostQuit(); }, {}, Nothing, true},
      {"closing the window ends demo mode", {"demo"}, [] { PostQuit(); }, {}, Nothing, true},
      {"closing the window ends the Kepler test",
       {"planet=9"},
       [] {
         view.selectedBody = 2;
         CarryOutCommand('F');
         // With no keys listed, the quit request is the only input that ReadAll finds.
         PostQuit();
       },
       {},
       Nothing,
       true},
  };
  return cases;
}

// One test per row of the table, each runnable alone by its name.
class KeyTableRow : public ::testing::TestWithParam<KeyCase> {};

// Starts the program afresh for each row, so no row depends on what another one left in the global
// records.
TEST_P(KeyTableRow, DoesWhatTheTableSays) {
  const KeyCase& c = GetParam();
  SCOPED_TRACE(c.name);
  StartProgram(c.words);
  c.before();
  // Must come after the preparation, whose own wipes would otherwise be taken for the work of the
  // keys.
  SetMarkers();
  // Does not abort on a mismatch, so the row's own check still runs and reports.
  EXPECT_EQ(ReadAll(c.keys), c.ends);
  c.check();
}

// The case's description in the letters and digits a test name may hold, a key that
// stands alone spelt out: "> then <" is GreaterThenLess.
std::string CaseName(const ::testing::TestParamInfo<KeyCase>& info) {
  // The results must differ between rows, because the framework does not accept two tests with one
  // name; keep that in mind when rewording a description.
  const std::string text = info.param.name;
  std::string name;
  bool upper = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A sign counts as alone only between blanks or the ends of the text. In "- twice from 7200
    // gives -7200" the first minus is spelt out and the second is dropped, giving
    // MinusTwiceFrom7200Gives7200.
    const bool alone =
        (i == 0 || text[i - 1] == ' ') && (i + 1 == text.size() || text[i + 1] == ' ');
    const char* word = !alone     ? nullptr
                       : c == '+' ? "Plus"
                       : c == '-' ? "Minus"
                       : c == '<' ? "Less"
                       : c == '>' ? "Greater"
                                  : nullptr;
    if (word != nullptr) {
      name += word;
      upper = true;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      // A dropped character starts a new word, so the next letter becomes a capital.
      upper = true;
    }
  }
  return name;
}

// Found by the test framework through the namespace it shares with KeyCase; without it a failure
// would print the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// ValuesIn copies the rows, and CaseName turns each description into the last part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableRow, ::testing::ValuesIn(KeyCases()), CaseName);

// The divisor stops doubling before it would leave the 16-bit range; the scale goes on.
TEST(KeyTable, ZoomingOutKeepsTheDivisorPositive) {
  StartProgram({"planet=9"});
  for (int i = 0; i < 20; ++i) CarryOutCommand('>');
  // 16384 is 2^14, reached after fourteen presses. One more doubling would give 32768, just above
  // the largest signed 16-bit value, 32767.
  EXPECT_EQ(view.sizeDivisor, 16384);
  EXPECT_DOUBLE_EQ(frame.viewScale, 1.1e9 * std::pow(2.0, 20));
  // Some 994 doublings would carry a double from 1.1e9 to infinity, so 2000 presses go well beyond
  // the point where the key has to stop.
  for (int i = 0; i < 2000; ++i) CarryOutCommand('>');
  EXPECT_TRUE(std::isfinite(frame.viewScale))
      << "stops short of infinity, so that < still comes back";
  const Real widest = frame.viewScale;
  CarryOutCommand('<');
  // Halving a number of this size is exact in binary, so plain equality is right here.
  EXPECT_EQ(frame.viewScale, widest / 2);
}

TEST(MainLoop, ASecondWaitingKeyIsHandledInTheNextPassWithNoStepBetween) {
  StartProgram({"planet=9"});
  Post({{'v'}, {'l'}});
  // Reads only the v. The l is still waiting, so the pass skips its step to get to the next key
  // sooner.
  EXPECT_FALSE(MainLoopPass());
  EXPECT_TRUE(view.showVectors);
  EXPECT_FALSE(view.lightHorizon);
  EXPECT_EQ(date.day, 19) << "no step while a key waits";
  // The step fills the saved table, so a count of 0 confirms that none has run yet.
  EXPECT_EQ(table.savedBodyCount, 0);
  EXPECT_FALSE(MainLoopPass());
  EXPECT_TRUE(view.lightHorizon);
  EXPECT_EQ(date.day, 20) << "the step after the last key";
  EXPECT_EQ(table.savedBodyCount, 11);
}

// F ends the test, the next key closes the sector's pause, and the F counts for nothing
// else in the pass.
TEST(MainLoop, FInTheKeplerTestEndsItAndLeavesNoKeyForThePass) {
  StartProgram({"planet=9"});
  view.selectedBody = 2;
  CarryOutCommand('F');
  // No key is waiting, so this pass carries out one step of the test before F ends it.
  MainLoopPass();
  Post({{'f'}, {' '}});
  // Reads the input without the rest of the pass, so that the last key and the queue can be looked
  // at before a step runs.
  ReadPassInput();
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  EXPECT_EQ(driver.lastKey, 0);
  EXPECT_FALSE(KeyWaiting()) << "the pause took the blank";
}

// Every pass tells the backend the program's mode, after the pass's input changed it: demo
// mode from the word and back with D, the Kepler test from F until F ends it, the page K
// shows through the test.
TEST(MainLoop, EachPassShowsTheMode) {
  StartProgram({"planet=9", "demo"});
  MainLoopPass();
  EXPECT_TRUE(HeadlessShownInputMode() == (ProgramMode{.activity = Activity::kDemo}));
  Post({{'d'}, {'k'}});
  // Takes only the d, so the mode shown is the plain one although the k is already waiting.
  MainLoopPass();
  EXPECT_TRUE(HeadlessShownInputMode() == ProgramMode{});
  MainLoopPass();
  EXPECT_TRUE(HeadlessShownInputMode() == (ProgramMode{.page = ControlPage::kFirstLaw}));
  view.selectedBody = 4;
  Post({{'f'}});
  MainLoopPass();
  EXPECT_TRUE(HeadlessShownInputMode() ==
              (ProgramMode{.activity = Activity::kKeplerTest, .page = ControlPage::kFirstLaw}));
  // The blank is for the pause that follows the end of the test; both keys go in the same pass.
  Post({{'f'}, {' '}});
  MainLoopPass();
  EXPECT_TRUE(HeadlessShownInputMode() == (ProgramMode{.page = ControlPage::kFirstLaw}));
}

// The key of the pass reaches the scene as its own flag: V (either case, Shift-F3's scan
// code too) makes the step paint the last picture's vectors over; no V, no such erasing.
TEST(MainLoop, TheStepTellsTheSceneWhetherVWasRead) {
  StartProgram({"planet=3"});
  // The x is the counterexample: a key is read, yet the flag stays down.
  for (const Key key : {Key{'v'}, Key{'x'}, Key{'V'}, Key{86, true}}) {
    Post({key});
    MainLoopPass();
    EXPECT_EQ(view.vectorKeyRead, key.code == 'v' || key.code == 'V' || key.code == 86)
        << int{key.code};
    // The flag describes a single pass, so a pass without input has to lower it again.
    MainLoopPass();
    EXPECT_FALSE(view.vectorKeyRead) << "a pass without a key";
  }
}

TEST(MainLoop, AnAngleKeyFollowedByPlusWipesTheSceneTwice) {
  StartProgram({"planet=9"});
  Post({{'7'}, {'+'}});
  SetMarkers();
  // The 7 turns the view and wipes the scene, but the waiting plus holds back the step, so the
  // snapshot keeps the old angle.
  MainLoopPass();
  EXPECT_TRUE(SceneWiped());
  EXPECT_EQ(date.day, 19);
  // The first wipe took the marker, so it is set again before each pass to be judged.
  SetMarkers();
  MainLoopPass();
  EXPECT_TRUE(SceneWiped()) << "the angles still differ from the last snapshot's";
  EXPECT_EQ(sim.timeStep, 93600);
  EXPECT_EQ(view.previousAngleW1, view.angleW1) << "the step took the snapshot";
  SetMarkers();
  MainLoopPass();
  EXPECT_FALSE(SceneWiped()) << "after the snapshot no key wipes";
}

TEST(MainLoop, EachStepAdvancesTheCalendarAndTakesTheSnapshotBeforeThePhysics) {
  StartProgram({"planet=3"});
  // A copy, since the steps below move the body in the table.
  const Vec3 start = table.bodies[2].position;
  view.angleW2 = 1;
  view.lightHorizon = true;
  // No keys are posted, so each of the three passes runs a full step of 24 hours and the day goes
  // from 19 to 22.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(date.day, 22);
  EXPECT_EQ(view.previousAngleW2, 1);
  EXPECT_TRUE(view.previousLightHorizon);
  EXPECT_EQ(table.savedBodyCount, table.bodyCount);
  EXPECT_NE(table.savedBodies[2].position.x, table.bodies[2].position.x) << "one step behind";
  // After three steps the saved table holds the state after the second, which differs from the
  // start as well as from the present.
  EXPECT_NE(start.x, table.savedBodies[2].position.x);
  EXPECT_GT(driver.largestFreeBlock, 0);
}

TEST(Pace, AKeyDuringTheWaitEndsItAndTheStepIsSkipped) {
  StartProgram({"planet=3"});
  driver.framesPerSecond = 60;
  // Makes the next step due at once, so the new pace does not start with a wait.
  ResetPace();
  EXPECT_TRUE(WaitForStepTime()) << "the first step is due at once";
  // Puts the step far enough ahead that only the key can end the wait.
  NextStepDueInAMinute();
  PostKey('+');
  EXPECT_FALSE(WaitForStepTime());
  ResetPace();  // the pass after the key need not wait the minute
  EXPECT_FALSE(MainLoopPass()) << "the pass reads the key";
  EXPECT_EQ(sim.timeStep, 93600);
  driver.framesPerSecond = 0;
  // A key is waiting here too, but at a pace of 0 the step is due regardless.
  PostKey('x');
  EXPECT_TRUE(WaitForStepTime()) << "no pace: never waits";
}

// Where the platform shows fewer pictures than the pace has steps (the page), the steps
// of a wake come one right after the other, and only the last one's picture is presented.
TEST(Pace, TheStepsOfOneWakeComeTogetherAndTheLastIsShown) {
  StartProgram({"planet=3"});
  HeadlessSetStepsAWake(2);
  driver.framesPerSecond = 10;  // long steps: a busy machine does not break the pairs
  ResetPace();
  EXPECT_FALSE(MainLoopPass());  // the first step is due at once
  // Read after the first step, which belongs to no pair, so that the counts below start from the
  // pairs alone.
  const int day = date.day;
  const int presents = HeadlessPresentCount();
  for (int pair = 1; pair <= 2; ++pair) {
    // Counting the waits shows whether a pass slept, without measuring time: the first pass of a
    // pair adds at least one and the second adds none.
    const int waits = HeadlessTimedWaits();
    EXPECT_FALSE(MainLoopPass());
    EXPECT_GT(HeadlessTimedWaits(), waits) << "the wake waited for its second step's time";
    EXPECT_TRUE(MoreStepsThisWake());
    // The earlier pairs have shown one picture each, and this step adds none until its partner has
    // run.
    EXPECT_EQ(HeadlessPresentCount(), presents + pair - 1) << "the first step is not shown";
    const int waited = HeadlessTimedWaits();
    EXPECT_FALSE(MainLoopPass());
    EXPECT_EQ(HeadlessTimedWaits(), waited) << "the second step follows at once";
    EXPECT_FALSE(MoreStepsThisWake());
    EXPECT_EQ(HeadlessPresentCount(), presents + pair);
  }
  // Two pairs of two steps, each a day long: pictures are left out, simulated time is not.
  EXPECT_EQ(date.day, day + 4);
  driver.framesPerSecond = 0;
}

TEST(ShutDownDeathTest, ClosesTheWindowWritesTheNumberAndExitsWith0) {
  // The statement runs in a child process that ends inside ShutDown, so the report of its output
  // is registered before anything else. The number is planted after the main loop, since a step
  // would overwrite it with the real free memory.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"planet=3"});
        Post({{'v'}, {'>'}, kEsc});
        RunMainLoop();
        driver.largestFreeBlock = 123456;
        ShutDown();
      },
      ::testing::ExitedWithCode(0), "^out:Ein Moment bitte .*\n123456\nerr:$");
}

// As the standard tools do when their output went nowhere (a full disk, >&-).
TEST(ShutDownDeathTest, AClosingNumberThatCannotBeWrittenIsExitCode1AndOneLine) {
  // Output starts to fail only after the start, so the opening line is still kept and just the
  // closing number is lost. That must turn the exit code to 1, and the complaint goes to standard
  // error.
  EXPECT_EXIT(
      {
        ShowTerminalAtExit();
        StartProgram({"planet=3"});
        HeadlessSetOutputFails(true);
        Post({kEsc});
        RunMainLoop();
        ShutDown();
      },
      ::testing::ExitedWithCode(1),
      "^out:Ein Moment bitte .*\nerr:umlaufwerk: Schreibfehler auf der Standardausgabe\n$");
}

}  // namespace
