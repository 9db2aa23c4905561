#include "driver/date_word.h"

#include <gtest/gtest.h>

#include "driver/program_state.h"
#include "texts/catalogue.h"

namespace {

constexpr CivilDate kToday{2027, 1, 3};

TEST(DateWord, TakesTheDaysOfTheRangeAndToday) {
  const struct {
    const char* value;
    CivilDate today;
    CivilDate day;
  } cases[] = {
      {"1900-01-01", kToday, {1900, 1, 1}},
      {"2099-12-31", kToday, {2099, 12, 31}},
      {"2000-02-29", kToday, {2000, 2, 29}},
      {"1960-01-01", kToday, {1960, 1, 1}},
      {"today", kToday, kToday},
      {"today", {2099, 12, 31}, {2099, 12, 31}},
  };
  for (const auto& c : cases) {
    CivilDate day{};
    EXPECT_TRUE(ParseDateWord(c.value, c.today, day)) << c.value;
    EXPECT_TRUE(day == c.day) << c.value;
  }
}

TEST(DateWord, RefusesMalformedAndOutOfRangeDaysWithTheirLine) {
  for (const char* value :
       {"2027-02-30", "1899-12-31", "2100-01-01", "1900-02-29", "27-1-3", "", "2027-1-03",
        "2027-01-3", "2027-01-03x", " 2027-01-03", "2027-01-03 ", "+027-01-03", "2027/01/03",
        "03.01.2027", "2027-00-10", "2027-13-01", "Today", "heute", "99999-01-01"}) {
    CivilDate day{1111, 1, 1};
    EXPECT_FALSE(ParseDateWord(value, kToday, day)) << value;
    EXPECT_TRUE((day == CivilDate{1111, 1, 1})) << "left alone: " << value;
  }
  CivilDate day{};
  EXPECT_FALSE(ParseDateWord("today", {2100, 1, 1}, day)) << "a clock past the range";
}

TEST(DateWord, TheRefusalNamesTheWordAndTheRangeInTheProgramsLanguage) {
  ResetProgramState();
  texts.language = Language::kGerman;
  EXPECT_EQ(BadDateLine("27-1-3"),
            "umlaufwerk: date=27-1-3: kein Tag von 1900-01-01 bis 2099-12-31 (JJJJ-MM-TT oder "
            "today)");
  texts.language = Language::kEnglish;
  EXPECT_EQ(BadDateLine(""),
            "umlaufwerk: date=: no day from 1900-01-01 to 2099-12-31 (YYYY-MM-DD or today)");
  ResetProgramState();
}

}  // namespace
