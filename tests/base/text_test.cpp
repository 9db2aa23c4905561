/*
 * Checks that UTF-8 becomes code page 437 bytes and returns unchanged, that what the page cannot
 * hold turns into a question mark, and that appending cuts off at the length limit.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

TEST(Cp437Text, LiteralsAndTheTerminalMeetInTheMiddle) {
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      {"Fläche pro Zeit",
       "Fl\x84"
       "che pro Zeit"},
      {"Drücken",
       "Dr\x81"
       "cken"},
      {"Planet löschen",
       "Planet l\x94"
       "schen"},
      {"ÄÖÜß", "\x8E\x99\x9A\xE1"},
      {"5.975∙10^24 m²",
       "5.975\xF9"
       "10^24 m\xFD"},
      {"0°", "0\xF8"},
      {"T²/a³", "T\xFD/a\xFC"},  // ³ in the place of code page 437's ⁿ, which has none
      {"ⁿ", "?"},
      {"■ Sonne", "\xFE Sonne"},
      {"€", "?"},
      {"\xC3", "?"},  // a lead byte whose continuation is missing
  };
  for (const auto& c : cases) {
    const Text text = Cp437(c.utf8);
    EXPECT_EQ(text, c.cp437) << c.utf8;
    char back[64];
    const std::size_t n = Cp437ToUtf8(text, back, sizeof back);
    // A question mark no longer tells which character it replaced, so only rows without one can be
    // compared on the way back.
    if (std::string(c.cp437).find('?') == std::string::npos) {
      EXPECT_EQ(std::string(back, n), c.utf8);
    }
  }
}

TEST(Cp437Text, AppendStopsAt255Characters) {
  Text text = Text::FromBytes(std::string(250, 'a'));
  // 250 + 9 would be 259; the first five letters fit and the other four are dropped.
  text.Append("bcdefghij");
  EXPECT_EQ(text.length, 255);
  EXPECT_EQ(text.View().substr(250), "bcdef");
}

}  // namespace
