// Every text of every language, checked where it is shown: it fits its room, its
// characters can be shown there, and the rows whose blanks take values keep them blank.
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "base/text.h"
#include "screen/font.h"

namespace {

std::string Where(Language language, const TextInfo& info) {
  return std::string(LanguageCode(language)) + " " + info.id + ": \"" +
         std::string(SayIn(language, info.name)) + "\"";
}

// The widest each field can be: day and month two characters, the year a 32-bit count with
// its sign; the screenshot key's name three (F12).
int FieldWidth(std::string_view field) {
  if (field == "k") return 3;
  return field == "y" ? 11 : 2;
}

// The cells a text takes where it is shown; a date pattern with its fields at their widest.
int CellsOf(std::string_view utf8, Shown where) {
  if (where == Shown::kOutside) {
    int codePoints = 0;
    for (const char c : utf8) codePoints += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    return codePoints;
  }
  int cells = 0;
  while (!utf8.empty()) {
    const std::size_t open = utf8.find('{');
    cells += Cp437(utf8.substr(0, open)).length;
    if (open == std::string_view::npos) break;
    const std::size_t close = utf8.find('}', open);
    if (close == std::string_view::npos) break;
    std::string_view field = utf8.substr(open + 1, close - open - 1);
    if (!field.empty() && field[0] == '0') field.remove_prefix(1);
    cells += FieldWidth(field);
    utf8.remove_prefix(close + 1);
  }
  return cells;
}

std::string Utf8Of(const Text& cp437) {
  char utf8[3 * Text::kCapacity];
  return std::string(utf8, Cp437ToUtf8(cp437.View(), utf8, sizeof utf8));
}

template <typename Check>
void ForEveryText(Check check) {
  for (int i = 0; i < kLanguageCount; ++i) {
    for (const TextInfo& info : kTextInfo) check(static_cast<Language>(i), info);
  }
}

TEST(Catalogue, EveryTextFitsItsRoomInEveryLanguage) {
  ForEveryText([](Language language, const TextInfo& info) {
    EXPECT_LE(CellsOf(SayIn(language, info.name), info.where), info.cells) << Where(language, info);
  });
}

// What the screen shows is code page 437: a character it lacks would come out as "?", and
// on the graphics screen every byte needs a glyph of the font.
TEST(Catalogue, EveryCharacterCanBeShownWhereItsTextIs) {
  ForEveryText([](Language language, const TextInfo& info) {
    if (info.where == Shown::kOutside) return;
    const std::string_view utf8 = SayIn(language, info.name);
    const Text cp437 = Cp437(utf8);
    EXPECT_EQ(Utf8Of(cp437), std::string(utf8)) << Where(language, info);
    if (info.where != Shown::kPanel) return;
    for (const char c : cp437.View()) {
      EXPECT_TRUE(HasGlyph(static_cast<uint8_t>(c))) << Where(language, info) << " '" << c << "'";
    }
  });
}

// The rows whose blanks the values are written into, and where: the longitude at cells 3
// to 8 of the angles row, the speed at 3 to 14 of its row, the distance at 3 to 9 of the
// list row (each field's erase reaches into the cell after it).
TEST(Catalogue, TheFieldsOfTheValuesStayBlank) {
  const struct {
    TextName name;
    int first;
    int last;            // blank cells first .. last
    int latestFieldEnd;  // the text must not reach past this cell where a later value starts
  } kRows[] = {
      {TextName::kObjectAnglesRow, 2, 9, 12},
      {TextName::kObjectSpeedRow, 2, 14, 18},
      {TextName::kDistanceRow, 2, 10, 13},
  };
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    for (const auto& row : kRows) {
      const Text cp437 = Cp437(SayIn(language, row.name));
      const std::string_view german = SayIn(Language::kGerman, row.name);
      for (int cell = row.first; cell <= row.last && cell < cp437.length; ++cell) {
        EXPECT_EQ(cp437.chars[cell], ' ') << LanguageCode(language) << " cell " << cell << " of \""
                                          << SayIn(language, row.name) << "\"";
      }
      EXPECT_LE(cp437.length, row.latestFieldEnd) << SayIn(language, row.name);
      // The label before the first field and the unit after the last stand where the
      // German ones do, so that the values line up under each other as they do there.
      EXPECT_EQ(cp437.length, Cp437(german).length) << SayIn(language, row.name);
    }
  }
}

// Day, month and year each once, and no field the date line does not know.
TEST(Catalogue, TheDatePatternHoldsEachFieldOnce) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    std::string_view pattern = SayIn(language, TextName::kDateLine);
    std::multiset<std::string> fields;
    for (std::size_t open; (open = pattern.find('{')) != std::string_view::npos;) {
      const std::size_t close = pattern.find('}', open);
      ASSERT_NE(close, std::string_view::npos) << pattern;
      std::string field(pattern.substr(open + 1, close - open - 1));
      if (field == "0d" || field == "0m") field.erase(0, 1);
      fields.insert(field);
      pattern.remove_prefix(close + 1);
    }
    EXPECT_EQ(fields, (std::multiset<std::string>{"d", "m", "y"}))
        << SayIn(language, TextName::kDateLine);
  }
}

// The set-up finds a body by its name and the demo's recycling knows an asteroid by the
// start of its name: no two names may be the same, and no other name may start as an
// asteroid's does.
TEST(Catalogue, BodyNamesAreDistinctAndNoneLooksLikeAnAsteroid) {
  const TextName kBodies[] = {
      TextName::kBodySun,     TextName::kBodyMercury, TextName::kBodyVenus,  TextName::kBodyEarth,
      TextName::kBodyMars,    TextName::kBodyJupiter, TextName::kBodySaturn, TextName::kBodyUranus,
      TextName::kBodyNeptune, TextName::kBodyPluto,   TextName::kBodyCeres,  TextName::kBodyPallas,
      TextName::kBodyJuno,    TextName::kBodyVesta,   TextName::kBodyHebe,   TextName::kBodyMoon};
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    const std::string_view asteroid = SayIn(language, TextName::kAsteroidName);
    EXPECT_FALSE(asteroid.empty());
    std::set<std::string_view> names;
    for (const TextName body : kBodies) {
      const std::string_view name = SayIn(language, body);
      EXPECT_FALSE(name.empty());
      EXPECT_TRUE(names.insert(name).second) << LanguageCode(language) << " " << name;
      EXPECT_NE(name.substr(0, asteroid.size()), asteroid) << LanguageCode(language) << " " << name;
    }
  }
}

// Lines on standard error say whose they are, in every language.
TEST(Catalogue, ErrorLinesStartWithTheProgramsName) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    for (const TextName line :
         {TextName::kErrorEndOfInput, TextName::kErrorWriteFailed, TextName::kErrorNoWindow,
          TextName::kErrorWindowLost, TextName::kErrorScreenshot}) {
      EXPECT_EQ(SayIn(language, line).substr(0, 12), "umlaufwerk: ") << SayIn(language, line);
    }
  }
}

}  // namespace
