#include "platform/preferred_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "texts/language_choice.h"

namespace {

using Environment = std::map<std::string, std::string>;

std::string ListOf(const Environment& environment) {
  // An unset variable gives a null pointer, as getenv does, while a variable set to nothing gives
  // an empty string; both must add no entry to the list. The returned pointers refer to strings in
  // the map, which outlives the call.
  return PreferredLanguagesFromEnvironment([&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

// The environment a user starts the program in, the list the native backend makes of
// it, and the language that list gives without a lang= word.
TEST(PreferredLanguages, TheLocaleVariablesInTheOrderTheyCount) {
  const struct {
    Environment environment;
    const char* list;
    Language chosen;
  } kCases[] = {
      {{}, "", Language::kGerman},
      {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8", Language::kEnglish},
      {{{"LANG", "C"}}, "C", Language::kGerman},
      {{{"LANG", "de_AT.UTF-8"}}, "de_AT.UTF-8", Language::kGerman},
      {{{"LANGUAGE", "xx:en"}, {"LANG", "de_DE.UTF-8"}}, "xx:en:de_DE.UTF-8", Language::kEnglish},
      {{{"LANGUAGE", "xx:yy"}, {"LANG", "en_GB.UTF-8"}}, "xx:yy:en_GB.UTF-8", Language::kEnglish},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
       "de_DE.UTF-8:en_US.UTF-8",
       Language::kGerman},
      {{{"LC_MESSAGES", "en_IE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
       "en_IE.UTF-8:de_DE.UTF-8",
       Language::kEnglish},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "en_US.UTF-8"}},
       "C:POSIX:en_US.UTF-8",
       Language::kEnglish},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "en"}}, "en", Language::kEnglish},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "xx_XX"}, {"LANGUAGE", "de"}},
       "de:xx_XX:en_US.UTF-8",
       Language::kGerman},
  };
  for (const auto& c : kCases) {
    const std::string list = ListOf(c.environment);
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(ChooseLanguage(std::vector<std::string_view>{}, list), c.chosen) << list;
  }
}

}  // namespace
