/*
 * Feeds the date word to its parser and checks the moment that comes out, or that a refusal leaves
 * the caller's moment alone. The current time is passed in as an argument, so the results for
 * today and now do not depend on the machine's clock. The wording of the refusal is checked
 * separately, since it also depends on the language set in the shared texts record.
 */
#include "driver/date_word.h"

#include <gtest/gtest.h>

#include "driver/program_state.h"
#include "texts/catalogue.h"

namespace {

// 3 January 2027, 23:36:07 UT.
constexpr SkyMoment kNow{{2027, 1, 3}, 84967};

// The second member counts seconds of the day: 16:00 is 16 * 3600 = 57600, and 23:59:59 is 86399.
// A date without a time means second 0.
TEST(DateWord, TakesTheMomentsOfTheRangeTodayAndNow) {
  const struct {
    const char* value;
    SkyMoment now;
    SkyMoment start;
  } cases[] = {
      {"1900-01-01", kNow, {{1900, 1, 1}, 0}},
      {"2099-12-31", kNow, {{2099, 12, 31}, 0}},
      {"2000-02-29", kNow, {{2000, 2, 29}, 0}},
      {"1960-01-01", kNow, {{1960, 1, 1}, 0}},
      {"2027-02-19T16:00", kNow, {{2027, 2, 19}, 57600}},
      {"2099-12-31T23:59:59", kNow, {{2099, 12, 31}, 86399}},
      {"today", kNow, {{2027, 1, 3}, 0}},  // 0h of the day
      {"now", kNow, kNow},
      {"today", {{2099, 12, 31}, 5}, {{2099, 12, 31}, 0}},
  };
  for (const auto& c : cases) {
    SkyMoment start;
    EXPECT_TRUE(ParseDateWord(c.value, c.now, start)) << c.value;
    EXPECT_TRUE(start == c.start) << c.value;
  }
}

// Near misses of form and range. 1900 is no leap year, although 2000 is, and the two words count
// in lower case only.
TEST(DateWord, RefusesMalformedAndOutOfRangeDaysWithTheirLine) {
  for (const char* value : {"2027-02-30",
                            "1899-12-31",
                            "2100-01-01",
                            "1900-02-29",
                            "27-1-3",
                            "",
                            "2027-1-03",
                            "2027-01-3",
                            "2027-01-03x",
                            " 2027-01-03",
                            "2027-01-03 ",
                            "+027-01-03",
                            "2027/01/03",
                            "03.01.2027",
                            "2027-00-10",
                            "2027-13-01",
                            "Today",
                            "heute",
                            "99999-01-01",
                            "Now",
                            "2027-01-03T24:00",
                            "2027-01-03T12:60",
                            "2027-01-03T12",
                            "2027-01-03T1:00",
                            "2027-01-03T12:00:60",
                            "2027-01-03t12:00",
                            "2027-01-03T12:00:5",
                            "2099-12-31T23:59:599"}) {
    // A moment outside the accepted years, so that even a partial write by the parser would show.
    SkyMoment start{{1111, 1, 1}, 7};
    EXPECT_FALSE(ParseDateWord(value, kNow, start)) << value;
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((start == SkyMoment{{1111, 1, 1}, 7})) << "left alone: " << value;
  }
  SkyMoment start;
  // The word now is held to the same range as a written date, one day past its end here.
  EXPECT_FALSE(ParseDateWord("now", {{2100, 1, 1}, 0}, start)) << "a clock past the range";
}

TEST(DateWord, TheRefusalNamesTheWordAndTheRangeInTheProgramsLanguage) {
  ResetProgramState();
  // BadDateLine takes no language argument, so the shared setting must be in place before each
  // call.
  texts.language = Language::kGerman;
  EXPECT_EQ(BadDateLine("27-1-3"),
            "umlaufwerk: date=27-1-3: kein Tag von 1900-01-01 bis 2099-12-31 (JJJJ-MM-TT[Thh:mm], "
            "today oder now)");
  texts.language = Language::kEnglish;
  // An empty word leaves nothing between the equals sign and the colon.
  EXPECT_EQ(BadDateLine(""),
            "umlaufwerk: date=: no day from 1900-01-01 to 2099-12-31 (YYYY-MM-DD[Thh:mm], today or "
            "now)");
  ResetProgramState();
}

}  // namespace
