#include "texts/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr Language de = Language::kGerman;
constexpr Language en = Language::kEnglish;

struct Case {
  std::vector<std::string_view> words;
  std::string_view preferences;  // as a backend gives them: LANGUAGE's list, LC_ALL, ...
  Language chosen;
};

// The words first (the last one that names a language), then the first preference the
// program speaks, then German.
const Case kCases[] = {
    {{}, "", de},
    {{"lang=en"}, "", en},
    {{"lang=de"}, "en_US.UTF-8", de},
    {{"lang=en", "lang=de"}, "", de},
    {{"lang=de", "planet=9", "lang=en"}, "", en},
    {{"lang=en", "lang=xx"}, "", en},  // a bad value is ignored, the earlier word stands
    {{"lang=EN"}, "", de},             // exact, as every word
    {{"lang=en_GB"}, "", de},
    {{"lang="}, "en", en},
    {{"Lang=en"}, "", de},
    {{" lang=en"}, "", de},
    {{"language=en"}, "", de},
    {{"lang=xx"}, "en", en},  // no word that counts: the environment decides
    // The native order: LANGUAGE (a list), LC_ALL, LC_MESSAGES, LANG, joined by the backend.
    {{}, "en_US.UTF-8", en},
    {{}, "en_GB.UTF-8", en},
    {{}, "en", en},
    {{}, "de_AT", de},
    {{}, "de_CH.UTF-8", de},
    {{}, "de_DE@euro", de},
    {{}, "xx:en", en},
    {{}, "xx_XX.UTF-8:de_DE.UTF-8", de},
    {{}, "xx:yy", de},
    {{}, "C", de},
    {{}, "POSIX", de},
    {{}, "C.UTF-8:en_US.UTF-8", en},  // C names no language: the next one counts
    {{}, "C:de_DE.UTF-8:en_US.UTF-8", de},
    {{}, ":en", en},  // an empty LANGUAGE entry
    {{}, "::", de},
    {{}, "english", de},  // not a language code
    {{}, "EN_US.UTF-8", en},
    {{}, "en_US.ISO-8859-1", en},
    // The browser's navigator.languages, in the page's order.
    {{}, "en-US:en", en},
    {{}, "en-GB", en},
    {{}, "de-DE:en-US", de},
    {{}, "xx-XX:xx:en-US:en", en},
    {{}, "xx:yy-CN", de},
    {{}, "xx-419:de", de},
    {{}, "xx-CA, en-CA", en},
    {{"lang=de"}, "en-US:en", de},
};

TEST(LanguageChoice, WordsThenPreferencesThenGerman) {
  for (const Case& c : kCases) {
    std::string words;
    for (const std::string_view w : c.words) words.append(w).append(" ");
    EXPECT_EQ(ChooseLanguage(c.words, c.preferences), c.chosen)
        << "words: " << words << " preferences: " << c.preferences;
  }
}

TEST(LanguageChoice, EveryLanguageIsNamedByItsCode) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    const std::string word = "lang=" + std::string(LanguageCode(language));
    EXPECT_EQ(LanguageOfWord(word), language) << word;
    EXPECT_EQ(FirstSpokenLanguage(std::string(LanguageCode(language)) + "_XX.UTF-8"), language);
  }
}

}  // namespace
