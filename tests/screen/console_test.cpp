#include "screen/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "screen/backend.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    ResetConsole();
  }
};

TEST_F(ConsoleTest, TextReachesTheTerminalAsUtf8AndTheCursorFollowsIt) {
  HeadlessSetInteractive(true);
  ConsoleClear();
  ConsoleWriteLine("Umlaufwerk");
  ConsoleWrite(Cp437("Fläche: "));
  EXPECT_EQ(ConsoleCursorColumn(), 9);
  EXPECT_EQ(ConsoleCursorRow(), 2);
  ConsoleMoveCursor(9, 2);
  ConsoleClearToLineEnd();
  EXPECT_EQ(HeadlessConsoleOutput(), "\x1b[2J\x1b[HUmlaufwerk\nFläche: \x1b[2;9H\x1b[K");
}

TEST_F(ConsoleTest, ARedirectedRunGetsNoEscapeSequences) {
  HeadlessSetInteractive(false);
  ConsoleClear();
  ConsoleWrite("Planetenanzahl (1-14) : ");
  ConsoleMoveCursor(25, 1);
  ConsoleClearToLineEnd();
  ConsoleWriteLine("x");
  EXPECT_EQ(HeadlessConsoleOutput(), "Planetenanzahl (1-14) : x\n");
  EXPECT_EQ(ConsoleCursorRow(), 2);
}

TEST_F(ConsoleTest, ReadLineConvertsToCodePage437AndReportsTheEndOfInput) {
  HeadlessFeedLine(" 3");
  HeadlessFeedLine("größer");
  HeadlessFeedLine(std::string(300, '7'));
  Text line;
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(line, " 3");
  EXPECT_EQ(ConsoleCursorRow(), 2) << "the echoed Enter starts the next line";
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(line,
            "gr\x94\xE1"
            "er");
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(line.length, 255) << "a longer line is cut at 255 characters";
  EXPECT_FALSE(ConsoleReadLine(line));
  EXPECT_EQ(line.length, 0);
  EXPECT_FALSE(ConsoleReadLine(line)) << "the end stays the end";
}

constexpr const char* kPrompt = "Planetenanzahl (1-14) : ";

// The prompt's screen: title, a rule of 48 "~", the prompt; the place after the prompt.
void WritePromptScreen() {
  ConsoleClear();
  ConsoleWriteLine("Umlaufwerk");
  ConsoleWriteLine(std::string(48, '~'));
  ConsoleWrite(kPrompt);
}

// Twenty columns: the rule takes rows 2 to 4, the prompt rows 5 and 6, up to column 4.
TEST_F(ConsoleTest, TheCursorWrapsAtTheTerminalsWidth) {
  HeadlessSetInteractive(true);
  HeadlessSetTerminalSize(20, 24);
  WritePromptScreen();
  EXPECT_EQ(ConsoleCursorColumn(), 5);
  EXPECT_EQ(ConsoleCursorRow(), 6);
  // A typed answer longer than the rest of the row wraps in the echo too.
  HeadlessFeedLine(std::string(23, '7'));
  Text line;
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(ConsoleCursorRow(), 8) << "16 characters on row 6, 7 on row 7, then the Enter";
  ConsoleMoveCursor(5, 6);
  EXPECT_EQ(HeadlessConsoleOutput().substr(HeadlessConsoleOutput().size() - 6), "\x1b[6;5H");

  // A row filled to the last column and then ended takes one row, not two.
  ConsoleClear();
  ConsoleWriteLine(std::string(20, '~'));
  EXPECT_EQ(ConsoleCursorRow(), 2);
  ConsoleWrite(std::string(20, '~'));
  EXPECT_EQ(ConsoleCursorColumn(), 1) << "the next character starts the next row";
  EXPECT_EQ(ConsoleCursorRow(), 3);
}

// The rows that scrolled off the top count: the prompt is found where it stands now.
TEST_F(ConsoleTest, PlacesFollowTheTextAsTheTerminalScrolls) {
  HeadlessSetInteractive(true);
  HeadlessSetTerminalSize(80, 3);
  HeadlessFeedLine("15");
  WritePromptScreen();
  Text line;
  ASSERT_TRUE(ConsoleReadLine(line));  // the Enter scrolls the title away
  const std::size_t before = HeadlessConsoleOutput().size();
  ConsoleMoveCursor(25, 3);
  ConsoleClearToLineEnd();
  EXPECT_EQ(HeadlessConsoleOutput().substr(before), "\x1b[2;25H\x1b[K");
}

// Answers piped into a program on a terminal: nobody echoes them, so the console ends
// their line before the cursor goes back to the prompt.
TEST_F(ConsoleTest, AnAnswerNobodyEchoedEndsItsLineOnTheTerminal) {
  HeadlessSetInteractive(true);
  HeadlessSetEcho(false);
  HeadlessFeedLine("15");
  WritePromptScreen();
  Text line;
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(ConsoleCursorRow(), 4);
  ConsoleMoveCursor(25, 3);
  ConsoleClearToLineEnd();
  const std::string output = HeadlessConsoleOutput();
  EXPECT_EQ(output.substr(output.find(kPrompt)), std::string(kPrompt) + "\n\x1b[3;25H\x1b[K");
}

// A place that has scrolled off the screen cannot be reached: plain lines from there on.
TEST_F(ConsoleTest, APlaceScrolledOffTheScreenIsShownAgainOnAFreshLine) {
  HeadlessSetInteractive(true);
  HeadlessSetTerminalSize(80, 1);
  HeadlessFeedLine("15");
  HeadlessFeedLine("0");
  WritePromptScreen();
  Text line;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ConsoleReadLine(line));
    ConsoleMoveCursor(25, 3);
    ConsoleClearToLineEnd();
  }
  EXPECT_EQ(HeadlessConsoleOutput(), "\x1b[2J\x1b[HUmlaufwerk\n" + std::string(48, '~') + "\n" +
                                         kPrompt + kPrompt + kPrompt);
}

// TERM=dumb or a log: the prompt stands again on a line of its own, after the echoed
// answer or after the line end the console writes for an answer nobody echoed.
TEST_F(ConsoleTest, WithoutCursorControlAPlaceIsShownAgainOnAFreshLine) {
  struct Case {
    bool echoes;
    const char* afterAnswer;
  } cases[] = {{true, ""}, {false, "\n"}};
  for (const Case c : cases) {
    HeadlessReset();
    ResetConsole();
    HeadlessSetEcho(c.echoes);
    HeadlessSetTerminalSize(20, 24);  // known, but of no use without cursor control
    HeadlessFeedLine("15");
    HeadlessFeedLine("3");
    WritePromptScreen();
    Text line;
    for (int i = 0; i < 2; ++i) {
      ConsoleMoveCursor(5, 6);
      ConsoleClearToLineEnd();
      ASSERT_TRUE(ConsoleReadLine(line));
    }
    ConsoleWriteLine("Ein Moment");
    const std::string answered = std::string(kPrompt) + c.afterAnswer;
    EXPECT_EQ(HeadlessConsoleOutput(),
              "Umlaufwerk\n" + std::string(48, '~') + "\n" + answered + answered + "Ein Moment\n")
        << "echoes " << c.echoes;
  }
}

// An interactive terminal of unknown size can be cleared, but the place of the prompt
// is not known.
TEST_F(ConsoleTest, ATerminalOfUnknownSizeGetsPlainLinesAfterTheClear) {
  HeadlessSetInteractive(true);
  HeadlessSetTerminalSize(0, 0);
  HeadlessFeedLine("15");
  WritePromptScreen();
  Text line;
  ASSERT_TRUE(ConsoleReadLine(line));
  ConsoleMoveCursor(25, 3);
  ConsoleClearToLineEnd();
  EXPECT_EQ(HeadlessConsoleOutput(),
            "\x1b[2J\x1b[HUmlaufwerk\n" + std::string(48, '~') + "\n" + kPrompt + kPrompt);
}

TEST_F(ConsoleTest, AnOverlongLineIsAnEmptyAnswer) {
  HeadlessFeedLine(std::string(kLongestTerminalLine + 1, '3'));
  Text line = Text::FromBytes("x");
  ASSERT_TRUE(ConsoleReadLine(line));
  EXPECT_EQ(line.length, 0);
}

}  // namespace
