// Links for a standard output nobody reads: dropped, and said once on standard error for
// each run of dropped lines, in the program's language.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"

namespace {

TEST(UnreadOutput, DroppedLinksAreSaidOnceARun) {
  const struct {
    const char* language;
    const char* line;
  } cases[] = {
      {"lang=de", "umlaufwerk: Die Standardausgabe wird nicht gelesen, Zeilen verworfen\n"},
      {"lang=en", "umlaufwerk: standard output is not being read, lines dropped\n"},
  };
  for (const auto& c : cases) {
    StartProgram({"planet=3", c.language});
    const std::string before = HeadlessConsoleErrors();
    HeadlessSetOutputUnread(true);
    for (int i = 0; i < 3; ++i) CarryOutCommand('U');
    EXPECT_EQ(HeadlessConsoleErrors(), before + c.line);
    HeadlessSetOutputUnread(false);  // read again: the next run is said again
    CarryOutCommand('U');
    HeadlessSetOutputUnread(true);
    CarryOutCommand('U');
    EXPECT_EQ(HeadlessConsoleErrors(), before + c.line + c.line);
  }
}

}  // namespace
