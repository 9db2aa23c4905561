#include "screen/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"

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

}  // namespace
