// The real program started with a date far off (at=), which its steps take minutes to
// reach: the window answers while they run, and Esc, its close or SIGTERM end it at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "e2e/e2e_pictures.h"

namespace {

// Nearly ten million one-day steps: minutes of running, under the sanitizers far longer.
const std::vector<std::string> kFarDate = {"planet=9", "fps=0", "at=29000-01-01"};

class RunningToAFarDate : public RunningProgramTest {
 protected:
  // Started, and seen running: a screenshot (the window's own key) shows a date past the
  // start's year, short of the one asked for.
  void StartAndSeeItRun() {
    StartWithWindow(kFarDate);
    const IndexedImage screen =
        ScreenshotWhen(session, [](const IndexedImage& s) { return YearShown(s) > 1975; });
    const int year = YearShown(screen);
    EXPECT_GT(year, 1975) << RowFrom(screen, "Datum:", 19);
    EXPECT_LT(year, 29000);
  }
};

TEST_F(RunningToAFarDate, EndsOnEsc) {
  StartAndSeeItRun();
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

TEST_F(RunningToAFarDate, EndsOnSigterm) {
  StartAndSeeItRun();
  ASSERT_TRUE(session.Signal(SIGTERM));
  ExpectClosedNormally();
}

TEST_F(RunningToAFarDate, EndsWhenTheWindowCloses) {
  StartAndSeeItRun();
  ASSERT_TRUE(session.CloseWindow());
  ExpectClosedNormally();
}

}  // namespace
