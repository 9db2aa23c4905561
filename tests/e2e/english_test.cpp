// The real program in English: chosen by the word, or by the user's language as the
// terminal's environment gives it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e/e2e_pictures.h"

namespace {

class EnglishTest : public RunningProgramTest {};

TEST_F(EnglishTest, TheWordGivesTheWholeProgramInEnglish) {
  StartWithWindow({"lang=en", "planet=9"});
  ASSERT_TRUE(session.Keys({"Tab", "plus", "v"}));
  const IndexedImage screen = ScreenshotShowing(session, "Time step=26 h");
  // The date in ISO order; twelve steps after the start it is 1975 already, which a loaded
  // machine's screenshot may show.
  const std::string dateRow = RowFrom(screen, "Date:", 16);
  EXPECT_TRUE(dateRow.size() == 16 && dateRow.substr(0, 9) == "Date: 197" && dateRow[10] == '-' &&
              dateRow[13] == '-')
      << dateRow;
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
  StartWithWindow({"planet=3", "lang=de"});
  const IndexedImage screen = ScreenshotShowing(session, "1. Objekt: Sonne");
  const std::string dateLine = RowFrom(screen, "Datum: ", 17);
  EXPECT_TRUE(std::regex_match(dateLine, std::regex("Datum: [ \\d]\\d\\.[ \\d]\\d\\.19\\d\\d")))
      << dateLine;
  EXPECT_TRUE(Shows(screen, "Esc Ende"));
  ASSERT_TRUE(session.Keys({"Escape"}));
  ExpectClosedNormally();
}

}  // namespace
