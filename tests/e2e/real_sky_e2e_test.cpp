// The real sky as a user starts it: the word date= in the window, and the words it refuses.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_pictures.h"

namespace {

class RealSkyTest : public RunningProgramTest {};

// A refused date ends the program before it asks anything or opens a window: one line on
// standard error, exit code 2.
TEST_F(RealSkyTest, ARefusedDateEndsWithItsLineAndExitCode2BeforeThePrompt) {
  const std::string range =
      ": kein Tag von 1900-01-01 bis 2099-12-31 (JJJJ-MM-TT[Thh:mm], today oder now)\n";
  for (const std::string word : {"date=2027-02-30", "date=1899-12-31", "date=27-1-3", "date="}) {
    ASSERT_TRUE(session.Start({word}));
    EXPECT_EQ(session.WaitForExit(), 2) << word;
    EXPECT_EQ(session.Errors(), "umlaufwerk: " + word + range);
    EXPECT_EQ(session.Output(), "") << "no title, no prompt: " << word;
    EXPECT_EQ(session.Window(), 0u) << word;
  }
  const ProgramResult english = RunWithoutDisplay({"lang=en", "date=2100-01-01"}, "");
  EXPECT_EQ(english.exitCode, 2);
  EXPECT_EQ(
      english.errors,
      "umlaufwerk: date=2100-01-01: no day from 1900-01-01 to 2099-12-31 (YYYY-MM-DD[Thh:mm], "
      "today or now)\n");
}

TEST_F(RealSkyTest, TheWindowShowsTheDayAndTheTrueMasses) {
  // speed=0 holds the date where it starts.
  StartWithWindow({"date=2027-01-03", "planet=9", "speed=0"});
  const IndexedImage screen = ScreenshotShowing(session, "Datum:  3. 1.2027");
  EXPECT_EQ(RowFrom(screen, "1. Objekt:", 25), "1. Objekt: Sonne");
  EXPECT_EQ(RowFrom(screen, "m=", 20), "m= 1.988∙10^30 kg");
  EXPECT_TRUE(Shows(screen, "Pluto")) << "nine planets";
  EXPECT_TRUE(Shows(screen, "Mond"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0) << session.Errors();
}

}  // namespace
