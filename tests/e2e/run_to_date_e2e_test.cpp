// The real program started with a date far off (at=), which its steps take minutes to
// reach: the window answers while they run, and Esc, its close or SIGTERM end it at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/e2e_pictures.h"

namespace {

// Nearly ten million one-day steps: minutes of running, under the sanitizers far longer.
const std::vector<std::string> kFarDate = {"planet=9", "fps=0", "at=29000-01-01"};

class RunningToAFarDate : public RunningProgramTest, public ::testing::WithParamInterface<Ending> {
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

TEST_P(RunningToAFarDate, EndsAtOnce) {
  StartAndSeeItRun();
  ASSERT_TRUE(EndProgram(session, GetParam()));
  ExpectClosedNormally();
}

INSTANTIATE_TEST_SUITE_P(Endings, RunningToAFarDate, ::testing::ValuesIn(kEndings), EndingName);

}  // namespace
