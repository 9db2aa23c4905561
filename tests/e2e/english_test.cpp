// The real program in English: chosen by the word, or by the user's language as the
// terminal's environment gives it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_pictures.h"

namespace {

// Runs the program with English chosen in two ways and once with the two choices in conflict. The
// first test passes lang=en and reads panels and window title, the second leaves the choice to
// LANG and follows the terminal prompt to the window, and the third sets English variables against
// lang=de and expects German. Each presses keys, waits for a picture with a known text, and ends
// with Esc.
class EnglishTest : public RunningProgramTest {};

// A time step of 0 holds the date at the start until "+" gives it two hours, so the start's
// date can be read however slowly the program runs.
TEST_F(EnglishTest, TheWordGivesTheWholeProgramInEnglish) {
  StartWithWindow({"lang=en", "planet=9", "speed=0"});
  const IndexedImage start = ScreenshotShowing(session, "Date: 1974-12-19");
  EXPECT_EQ(RowFrom(start, "Date:", 17), "Date: 1974-12-19") << "in ISO order";
  ASSERT_TRUE(session.Keys({"Tab", "plus", "v"}));
  const IndexedImage screen = ScreenshotShowing(session, "Time step=2 h");
  EXPECT_EQ(RowFrom(screen, "2. Body:", 25), "2. Body: Mercury");
  EXPECT_EQ(RowFrom(screen, "From ", 25), "From Mercury to:");
  EXPECT_EQ(RowFrom(screen, "Vectors=", 20), "Vectors=on");
  EXPECT_EQ(RowFrom(screen, "Light horizon=", 20), "Light horizon=off");
  EXPECT_TRUE(Shows(screen, "Neptune")) << "the bodies' English names";
  EXPECT_TRUE(Shows(screen, " AU"));
  ASSERT_TRUE(session.Keys({"Pause"}));
  EXPECT_EQ(TitleBecomes(session, "Umlaufwerk – paused"), "Umlaufwerk – paused");
  ASSERT_TRUE(session.Keys({"Escape"}));  // resumes, and is swallowed
  EXPECT_EQ(TitleBecomes(session, "Umlaufwerk"), "Umlaufwerk");
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
  EXPECT_EQ(session.Errors(), "");
}

TEST_F(EnglishTest, TheUsersLanguageGivesThePromptInEnglish) {
  // Set before the start, because a process receives its environment when it is launched.
  session.SetLanguageVariable("LANG", "en_US.UTF-8");
  ASSERT_TRUE(session.StartInTerminal({}));
  ASSERT_TRUE(session.WaitForTerminalText("Planet count (1-14) : ")) << session.TerminalText();
  ASSERT_TRUE(session.TypeInTerminal("3\n"));
  ASSERT_TRUE(session.WaitForWindow());
  const IndexedImage screen = ScreenshotShowing(session, "1. Body: Sun");
  EXPECT_TRUE(Shows(screen, "Moon")) << "three planets and the Moon";
  EXPECT_TRUE(Shows(screen, "Esc Quit"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_NE(session.TerminalText().find("One moment please, setting up the planets ...\r\n"),
            std::string::npos)
      << session.TerminalText();
}

TEST_F(EnglishTest, TheWordOutweighsTheUsersLanguage) {
  session.SetLanguageVariable("LANGUAGE", "en_GB:en");
  session.SetLanguageVariable("LANG", "en_GB.UTF-8");
  StartWithWindow({"planet=3", "lang=de", "speed=0"});  // the date holds still
  const IndexedImage screen = ScreenshotShowing(session, "1. Objekt: Sonne");
  EXPECT_EQ(RowFrom(screen, "Datum: ", 17), "Datum: 19.12.1974");
  EXPECT_TRUE(Shows(screen, "Esc Ende"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

}  // namespace
