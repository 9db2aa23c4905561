// R: the program as it started, with the same words, and nothing of the run before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "driver/program_state.h"
#include "driver/state_copies.h"
#include "kepler/kepler_state.h"
#include "screen/program_mode.h"
#include "support/scripted_input.h"
#include "texts/catalogue.h"

namespace {

void Press(const std::vector<uint8_t>& keys, int passesEach) {
  for (uint8_t key : keys) {
    PostKey(key);
    for (int pass = 0; pass < passesEach; ++pass) MainLoopPass();
  }
}

void RestartsAsFresh(const std::vector<std::string>& words) {
  SCOPED_TRACE(words.back());
  StartProgram(words);
  MainLoopPass();  // the first step
  const std::vector<std::function<bool()>> fresh = SameAsNow();
  const std::vector<uint8_t> freshScreen = Screen();

  Press({'K', 'A', 'A', '\t', '+', 'V', 'L', '7', '<', 'K', 'Z', 'F'}, 40);
  PostKey('F');  // the end of the test, and the key its sector waits for
  PostKey(' ');
  MainLoopPass();
  Press({'\b', 'A'}, 100);
  ASSERT_NE(mode.activity, Activity::kKeplerTest);
  PostKey('r');
  MainLoopPass();  // R, then the first step
  int index = 0;
  ForEachStateRecord([&](const auto& record) {
    EXPECT_TRUE(fresh[static_cast<std::size_t>(index)]())
        << typeid(record).name() << " differs from a fresh start";
    ++index;
  });
  EXPECT_TRUE(Screen() == freshScreen);
}

// The built-in start and the real sky of a date alike.
TEST(Restart, GivesTheStateAndPictureOfAFreshStartWithTheSameWords) {
  RestartsAsFresh({"planet=9", "comet", "speed=5", "fps=0"});
  RestartsAsFresh({"planet=9", "comet", "speed=5", "fps=0", "date=2031-07-14"});
}

// The planet count that the prompt gave is kept, and the language: R asks nothing.
TEST(Restart, KeepsThePromptsAnswerAndTheLanguageAndAsksNothing) {
  StartProgram({"fps=0", "lang=en"}, {"5"});
  Press({'A', '\t'}, 10);
  const std::string before = HeadlessConsoleOutput();
  PostKey('R');
  MainLoopPass();
  EXPECT_EQ(sim.planetCount, 5);
  EXPECT_EQ(table.bodyCount, 1 + 5 + 1);
  const std::string after = HeadlessConsoleOutput().substr(before.size());
  EXPECT_EQ(after.find("Planet count"), std::string::npos) << after;
  EXPECT_EQ(texts.language, Language::kEnglish);
}

// In demo mode every key but D ends the program, R too; while the swept-area test runs,
// R is one of the keys that do nothing.
TEST(Restart, NotInDemoModeNorDuringTheSweptAreaTest) {
  StartProgram({"demo", "fps=0"});
  for (int pass = 0; pass < 5; ++pass) MainLoopPass();
  PostKey('R');
  EXPECT_TRUE(MainLoopPass());

  StartProgram({"planet=4", "fps=0"});
  Press({'\t', '\t', 'F'}, 30);
  ASSERT_EQ(mode.activity, Activity::kKeplerTest);
  const Real time = kepler.keplerTime;
  Press({'R'}, 1);
  EXPECT_EQ(mode.activity, Activity::kKeplerTest);
  EXPECT_GT(kepler.keplerTime, time);
}

}  // namespace
