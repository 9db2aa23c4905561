// The real program running flat out for a minute, far past the Moon's 32767th turn
// (the year 4490 in one-day steps): it keeps answering, and Esc or SIGTERM still end it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "e2e/e2e_pictures.h"

namespace {

constexpr int kPastTheMoonsTurns = 5100;  // the Moon's 40000th turn falls near 5050
// Under the sanitizers the program runs ten times slower, and on a small machine it may not
// get there within the test's time: there it runs its minute, answering all the while.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kYearToReach = 0;
#else
constexpr int kYearToReach = kPastTheMoonsTurns;
#endif

class RunningFlatOut : public RunningProgramTest, public ::testing::WithParamInterface<Ending> {
 protected:
  // Runs for at least a minute and past the year, taking screenshots all the while.
  void RunPastTheMoonsTurns() {
    StartWithWindow({"planet=9", "fps=0"});
    ASSERT_TRUE(session.Keys({"k", "k"}));  // the periods table shows the counts too
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(240);
    int year = 0;
    // Each screenshot is an answer: a program caught in a loop gives none.
    while (std::chrono::steady_clock::now() < deadline) {
      const IndexedImage screen = ReadScreenshot(session.Screenshot());
      ASSERT_NE(screen.width, 0) << "the program stopped answering after the year " << year;
      year = YearShown(screen);
      const bool aMinute = std::chrono::steady_clock::now() - start >= std::chrono::seconds(60);
      if (year >= kYearToReach && aMinute) break;
    }
    ASSERT_GE(year, kYearToReach);
    std::printf("the year %d after %.0f s\n", year,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
};

TEST_P(RunningFlatOut, EndsAfterAMinute) {
  RunPastTheMoonsTurns();
  ASSERT_TRUE(EndProgram(session, GetParam()));
  ExpectClosedNormally();
}

INSTANTIATE_TEST_SUITE_P(Endings, RunningFlatOut, ::testing::Values(Ending::kEsc, Ending::kSigterm),
                         EndingName);

}  // namespace
