#pragma once
// Which language the program speaks: the word lang=de or lang=en when it was given, else
// the first of the user's preferred languages that the program speaks, else German.
#include <optional>
#include <string_view>

#include "texts/catalogue.h"

// The language of a word: "lang=" and a language's code exactly ("lang=en"); none for any
// other word, "lang=EN" and "lang=fr" among them.
std::optional<Language> LanguageOfWord(std::string_view word);

// The first language of a list of preferences that the program speaks. The list is as the
// platform gives it, most preferred first, separated by ':' (or ','): POSIX locale names
// ("en_GB.UTF-8", "de_AT@euro", "en"), browser tags ("en-US", "de"); "C" and "POSIX" name
// no language. Case does not matter. None when no entry names a language spoken here.
std::optional<Language> FirstSpokenLanguage(std::string_view preferences);

// The words decide (the last word that names a language wins); without one, the
// preferences; without those, German.
template <typename Words>
Language ChooseLanguage(const Words& words, std::string_view preferences) {
  std::optional<Language> chosen;
  for (const std::string_view word : words) {
    if (const auto language = LanguageOfWord(word)) chosen = language;
  }
  if (!chosen) chosen = FirstSpokenLanguage(preferences);
  return chosen.value_or(Language::kGerman);
}
