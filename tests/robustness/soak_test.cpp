// The real main loop on the headless backend under random keys: programs started with
// random words (planet= 1 to 14, speed= from -10 to 10000, demo or not, no pace), then
// pass after pass with keys drawn from the whole key set (command keys in both cases,
// digits, other letters and characters, control codes, extended keys), in the normal
// state, the swept-area test and demo mode, until Esc at the end. After every pass the
// program's state must be sound; the sanitizer build checks every memory access besides.
// Each seed is its own test, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "robustness/robustness_fixture.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/scene_frame.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kEsc = 27;

struct Key {
  uint8_t code;
  bool extended = false;  // 0, then code as the scan code
};

constexpr std::array<uint8_t, 28> kCommandKeys = {9,   8,   '+', '-', 'V', 'v', 'Z', 'z', 'L', 'l',
                                                  'B', 'b', 'D', 'd', 'N', 'n', 'F', 'f', '<', '>',
                                                  'A', 'a', '7', '9', '4', '6', '1', '3'};

// The scan codes the window delivers: Shift-Tab, F1-F10 plain, with Shift, Ctrl and Alt,
// and the cursor block.
const std::vector<uint8_t>& DeliveredScanCodes() {
  static const std::vector<uint8_t> codes = [] {
    std::vector<uint8_t> c = {15, 71, 72, 73, 75, 77, 79, 80, 81, 82};
    for (uint8_t s = 59; s <= 68; ++s) c.push_back(s);
    for (uint8_t s = 84; s <= 113; ++s) c.push_back(s);
    return c;
  }();
  return codes;
}

enum State { kNormal, kKepler, kDemo, kStates };
const char* const kStateNames[kStates] = {"normal", "Kepler", "demo"};

State CurrentState() {
  if (mode.activity == Activity::kDemo) return kDemo;
  return mode.activity == Activity::kKeplerTest ? kKepler : kNormal;
}

// F, and an extended key whose scan code reads as F (70, 102): in the swept-area test it
// ends the test, which then waits for one key. Such a key is always followed by another.
bool EndsKeplerTest(const Key& key) { return key.code == 'F' || key.code == 'f'; }

struct Coverage {
  long passes[kStates] = {};
  long keys[kStates] = {};
  bool plain[kStates][256] = {};
  bool scan[kStates][256] = {};
  long programs = 0;
  long endedInDemo = 0;  // by a key other than D
  long keplerFinished = 0;
  long demoEntered = 0;
  int maxBodies = 0;
  int minBodies = 16;
  int maxKeplerPoints = 0;
  int maxSizeDivisor = 0;
  bool scaleReachedTop = false;  // zoomed out until doubling would overflow
};

class Soak {
 public:
  explicit Soak(uint32_t seed) : seed_(seed), random_(seed) {}

  void Run(long passBudget) {
    while (coverage_.passes[kNormal] + coverage_.passes[kKepler] + coverage_.passes[kDemo] <
           passBudget) {
      RunProgram(Between(200, 4000));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // A program started with the given words and lines typed at the prompt.
  void RunWords(const std::vector<std::string>& words, const std::vector<std::string>& typed,
                int passes) {
    StartProgram(words, typed);
    AnswerTurnEnds();
    SeedRandom(static_cast<uint32_t>(random_()));
    ++coverage_.programs;
    RunPasses(passes);
  }

  const Coverage& Result() const { return coverage_; }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  std::string SpeedWord() {
    char digits[32];
    std::to_chars_result end{};
    switch (Between(0, 5)) {
      case 0: {  // the ends and the middle of the range
        constexpr int kSpeeds[] = {-10, -1, 0, 1, 10, 100, 1000, 10000};
        end = std::to_chars(digits, digits + sizeof digits, kSpeeds[Between(0, 7)]);
        break;
      }
      case 1: end = std::to_chars(digits, digits + sizeof digits, Between(-10, 10000)); break;
      case 2:  // a fraction
        end = std::to_chars(digits, digits + sizeof digits,
                            std::uniform_real_distribution<double>(-10, 10000)(random_),
                            std::chars_format::fixed, 3);
        break;
      case 3:  // spread over the decades
        end = std::to_chars(digits, digits + sizeof digits,
                            std::pow(10.0, std::uniform_real_distribution<double>(-3, 4)(random_)),
                            std::chars_format::scientific, 4);
        break;
      case 4:  // small steps, where the bodies barely move
        end = std::to_chars(digits, digits + sizeof digits,
                            std::uniform_real_distribution<double>(-1, 1)(random_),
                            std::chars_format::fixed, 4);
        break;
      default: return "speed=schnell";  // no number: 10
    }
    return "speed=" + std::string(digits, end.ptr);
  }

  void StartRandomProgram() {
    std::vector<std::string> words = {"fps=0", "planet=" + std::to_string(Between(1, 14)),
                                      SpeedWord()};
    const bool demo = Chance(0.4);
    if (demo) {
      words.push_back("demo");
      words.push_back("asteroid=0");  // added below, from the seeded generator
    }
    std::shuffle(words.begin(), words.end(), random_);
    StartProgram(words);
    AnswerTurnEnds();
    ASSERT_EQ(driver.framesPerSecond, 0) << "no pace";
    SeedRandom(static_cast<uint32_t>(random_()));
    // The asteroids start-up adds in demo mode, with a repeatable generator.
    if (demo) {
      for (int i = Between(0, 12); i > 0; --i) AddAsteroid();
    }
    ++coverage_.programs;
  }

  // A whole turn ends the swept-area test by itself, which then waits for a key as after F:
  // the user presses one, each time.
  void AnswerTurnEnds() {
    for (int i = 0; i < 3000; ++i) HeadlessWhenWaiting([this] { Post(AnyKeyButF()); });
  }

  Key AnyPlainKey() {
    if (Chance(0.5)) return {kCommandKeys[Between(0, kCommandKeys.size() - 1)]};
    uint8_t code;
    do {
      code = static_cast<uint8_t>(Between(1, 255));
    } while (code == kEsc);
    return {code};
  }

  Key AnyExtendedKey() {
    if (Chance(0.8)) {
      const std::vector<uint8_t>& codes = DeliveredScanCodes();
      return {codes[Between(0, codes.size() - 1)], true};
    }
    uint8_t code;
    do {
      code = static_cast<uint8_t>(Between(0, 255));
    } while (code == kEsc);  // no key the window delivers has the scan code of Esc
    return {code, true};
  }

  Key AnyKey() { return Chance(0.8) ? AnyPlainKey() : AnyExtendedKey(); }

  // Any key but one that ends the swept-area test: the one it waits for after F.
  Key AnyKeyButF() {
    Key key;
    do {
      key = AnyKey();
    } while (EndsKeplerTest(key));
    return key;
  }

  void Post(const Key& key) {
    if (key.extended) {
      PostExtendedKey(key.code);
      coverage_.scan[state_][key.code] = true;
    } else {
      PostKey(key.code);
      coverage_.plain[state_][key.code] = true;
    }
    ++coverage_.keys[state_];
    if (EndsKeplerTest(key)) Post(AnyKeyButF());
  }

  // The keys of one pass, posted while none waits. In demo mode every key but D ends the
  // program, so there keys are rare and mostly D.
  void PostKeysForPass(double keyRate) {
    if (repeatsLeft_ > 0) {
      for (int n = 0; n < 64 && repeatsLeft_ > 0; ++n, --repeatsLeft_) Post(repeated_);
      return;
    }
    if (state_ == kDemo) {
      if (!Chance(keyRate * 0.03)) return;
      if (Chance(0.9)) {
        constexpr Key kLeave[] = {{'D'}, {'d'}, {68, true}, {100, true}};
        Post(kLeave[Between(0, 3)]);
      } else {
        Post(AnyKey());
      }
      return;
    }
    if (!Chance(keyRate)) return;
    const int kind = Between(0, 99);
    if (kind < 3) {
      // One key many times over: the zoom to its ends, the table full or down to one body,
      // the time step far out.
      constexpr uint8_t kRepeatable[] = {'<', '>', 'A', 8, '+', '-', 9, '7', '4', '1'};
      repeated_ = {kRepeatable[Between(0, 9)]};
      repeatsLeft_ = repeated_.code == '>' ? Between(10, 1200) : Between(5, 40);
      PostKeysForPass(keyRate);
    } else if (kind < 10) {
      for (int n = Between(2, 6); n > 0; --n) Post(AnyKey());  // no step between them
    } else if (state_ == kKepler && Chance(0.9)) {
      Post(AnyKeyButF());  // the test runs a while
    } else {
      Post(AnyKey());
    }
  }

  void Observe() {
    Coverage& c = coverage_;
    c.maxBodies = std::max<int>(c.maxBodies, table.bodyCount);
    c.minBodies = std::min<int>(c.minBodies, table.bodyCount);
    c.maxKeplerPoints = std::max<int>(c.maxKeplerPoints, kepler.keplerPointCount);
    c.maxSizeDivisor = std::max<int>(c.maxSizeDivisor, view.sizeDivisor);
    if (frame.viewScale > 1e300) c.scaleReachedTop = true;
  }

  void RunProgram(int passes) {
    StartRandomProgram();
    if (::testing::Test::HasFatalFailure()) return;
    RunPasses(passes);
  }

  void RunPasses(int passes) {
    const double keyRate = std::array{0.02, 0.1, 0.3, 0.6}[Between(0, 3)];
    repeatsLeft_ = 0;
    for (int pass = 0; pass < passes; ++pass) {
      state_ = CurrentState();
      if (!KeyWaiting()) PostKeysForPass(keyRate);
      const State before = state_;
      const bool ends = MainLoopPass();
      ++coverage_.passes[before];
      if (before == kKepler && mode.activity != Activity::kKeplerTest) ++coverage_.keplerFinished;
      if (before != kDemo && mode.activity == Activity::kDemo) ++coverage_.demoEntered;
      ASSERT_TRUE(StateIsSound()) << Where(pass);
      ASSERT_FALSE(HeadlessInputExhausted()) << "waited for a key nobody pressed, " << Where(pass);
      Observe();
      if (ends) {
        ASSERT_EQ(mode.activity, Activity::kDemo)
            << "only demo mode ends on a key but Esc, " << Where(pass);
        ++coverage_.endedInDemo;
        return;
      }
    }
    // The keys still waiting, then Esc, which ends the program in every state.
    for (int pass = 0; KeyWaiting(); ++pass) {
      ASSERT_LT(pass, 2000) << "keys that never drain";
      state_ = CurrentState();
      ++coverage_.passes[state_];
      if (MainLoopPass()) {
        ++coverage_.endedInDemo;
        return;
      }
      ASSERT_TRUE(StateIsSound()) << Where(pass);
    }
    state_ = CurrentState();
    ++coverage_.passes[state_];
    Post({kEsc});
    EXPECT_TRUE(MainLoopPass()) << "Esc in the " << kStateNames[state_] << " state";
    EXPECT_TRUE(StateIsSound());
  }

  std::string Where(int pass) const {
    return "seed " + std::to_string(seed_) + ", program " + std::to_string(coverage_.programs) +
           ", pass " + std::to_string(pass);
  }

  uint32_t seed_;
  std::mt19937 random_;
  Coverage coverage_;
  State state_ = kNormal;
  Key repeated_{0};
  int repeatsLeft_ = 0;
};

int Count(const bool (&seen)[256]) {
  int n = 0;
  for (const bool s : seen) n += s;
  return n;
}

class SoakTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SoakTest, EveryPassLeavesASoundState) {
  // About 20000 passes a seed; eight seeds make 160000 in all.
  const long budget = 20000;
  Soak soak(GetParam());
  soak.Run(budget);
  const Coverage& c = soak.Result();
  for (int s = 0; s < kStates; ++s) {
    std::printf("%-6s %6ld passes, %5ld keys, %3d plain codes, %3d scan codes\n", kStateNames[s],
                c.passes[s], c.keys[s], Count(c.plain[s]), Count(c.scan[s]));
  }
  std::printf(
      "%ld programs, %ld ended in demo mode by a key, demo entered %ld times, swept-area test "
      "finished %ld times; bodies %d..%d, sector points up to %d, size divisor up to %d%s\n",
      c.programs, c.endedInDemo, c.demoEntered, c.keplerFinished, c.minBodies, c.maxBodies,
      c.maxKeplerPoints, c.maxSizeDivisor, c.scaleReachedTop ? ", scale at its top" : "");
  for (int s = 0; s < kStates; ++s) EXPECT_GT(c.passes[s], 0) << kStateNames[s];
}

// Words far outside what anyone types: steps beyond every number and below every
// measure, the 16-bit ends of the counts, a prompt answered only at the third line, a
// pace of 32767 steps a second, the words' forms with a capital letter.
TEST(SoakExtremeWordsTest, ProgramsStartedWithExtremeWordsStaySound) {
  struct Start {
    std::vector<std::string> words;
    std::vector<std::string> typed;
  };
  const std::vector<Start> starts = {
      {{"speed=1e300", "planet=14"}, {}},
      {{"speed=1e305", "planet=9"}, {}},  // 7.2e308 s: beyond the largest Real
      {{"speed=-1e305", "planet=9"}, {}},
      {{"speed=1e-300", "planet=5"}, {}},
      {{"speed=4.9e-324", "planet=3"}, {}},
      {{"speed=0", "planet=14", "demo"}, {}},
      {{"speed=1e305", "demo", "asteroid=32767"}, {}},
      {{"planet=32767"}, {}},
      {{"planet=-32768", "speed=-0"}, {}},
      {{"planet=0"}, {"abc", "15", " 14"}},
      {{"planet=0", "demo", "asteroid=$7FFF"}, {}},
      {{"asteroid=-1", "demo", "planet=1"}, {}},
      {{"fps=32767", "planet=4"}, {}},
      {{"Demo", "Speed=3", "planet=2"}, {}},
  };
  Soak soak(17);
  for (const Start& start : starts) {
    std::vector<std::string> words = start.words;
    if (!words[0].starts_with("fps=")) words.push_back("fps=0");
    soak.RunWords(words, start.typed, 1500);
    if (HasFatalFailure()) return;
  }
  const Coverage& c = soak.Result();
  std::printf("extreme words: %ld programs, %ld passes\n", c.programs,
              c.passes[kNormal] + c.passes[kKepler] + c.passes[kDemo]);
}

// Long enough in the test for the sector outline to fill its 10000 points, and short of a
// whole turn, which would end the test: from then on the last point follows the body. The
// end fills a polygon of all of them.
TEST(SoakKeplerTest, TheSectorOutlineStopsAtItsLastPointAndStillFills) {
  SeedRandom(1);
  StartProgram({"fps=0", "planet=14", "speed=60"});
  view.selectedBody = 10;  // Pluto: two pixels a five-day step, 164 of its 248 years
  PostKey('F');
  ASSERT_FALSE(MainLoopPass());
  ASSERT_FALSE(MainLoopPass());
  std::mt19937 random(99);
  int filled = 0;
  for (int pass = 0; pass < 12000; ++pass) {
    if (!KeyWaiting() && random() % 50 == 0)
      PostKey(static_cast<uint8_t>("xV7+<Dd "[random() % 8]));
    ASSERT_FALSE(MainLoopPass());
    ASSERT_TRUE(StateIsSound()) << "pass " << pass;
    ASSERT_EQ(mode.activity, Activity::kKeplerTest) << "only F or a whole turn ends the test";
    filled += kepler.keplerPointCount == kMaxKeplerPoints;
  }
  EXPECT_GT(filled, 100) << "the table was full for a while";
  PostKey('F');
  PostKey(' ');  // the key the finished test waits for
  ASSERT_FALSE(MainLoopPass());
  EXPECT_NE(mode.activity, Activity::kKeplerTest);
  ASSERT_FALSE(HeadlessInputExhausted());
  PostKey(kEsc);
  EXPECT_TRUE(MainLoopPass());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
