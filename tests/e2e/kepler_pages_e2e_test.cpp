// Kepler's pages, the comet and the restart in the real program's window.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_pictures.h"

namespace {

using KeplerPagesInTheWindow = RunningProgramTest;

TEST_F(KeplerPagesInTheWindow, KShowsBothPagesTheCometJoinsAndRStartsAgain) {
  StartWithWindow({"planet=9", "comet", "fps=0"});
  ASSERT_TRUE(session.Keys({"k"}));
  IndexedImage screen = ScreenshotShowing(session, "1. Keplersches Gesetz");
  EXPECT_EQ(RowFrom(screen, "Bahn von", 25), "Bahn von Sonne");
  ASSERT_TRUE(session.Keys({"shift+Tab"}));  // the last body: the comet
  screen = ScreenshotShowing(session, "Bahn von Halley");
  EXPECT_EQ(RowFrom(screen, "Exzentr.", 20).substr(0, 15), "Exzentr.  e= 0.");
  ASSERT_TRUE(session.Keys({"K"}));
  screen = ScreenshotShowing(session, "Jupiter");
  EXPECT_EQ(RowFrom(screen, "3. Gesetz", 25), "3. Gesetz (AE, Jahre)");
  // Jupiter goes round once in 4315 one-day steps: its row turns from a percentage into
  // its measured a, T and T²/a³.
  const auto jupiterRow = [](const IndexedImage& s) {
    return s.width == 0 ? std::string() : ReadTextCells(LitPixels(s), 435, 290 + 6 * 11, 25);
  };
  screen = ScreenshotWhen(
      session, [&](const IndexedImage& s) { return jupiterRow(s).find('%') == std::string::npos; });
  EXPECT_EQ(jupiterRow(screen).substr(0, 12), "Jupiter 5.18");
  // R: the program as it started, the legend back in the rectangle.
  ASSERT_TRUE(session.Keys({"r"}));
  screen = ScreenshotShowing(session, "Zeit-Schritt=24 h");
  EXPECT_TRUE(Shows(screen, "Kepler 1+3"));
  EXPECT_FALSE(Shows(screen, "3. Gesetz"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

}  // namespace
