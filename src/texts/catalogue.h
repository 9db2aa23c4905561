#pragma once
// The languages the program speaks and the texts of the one it speaks now. German is the
// program's own language and comes first: it is the language when nothing else is chosen.
#include <cstdint>
#include <span>
#include <string_view>

#include "texts/text_names.h"

// The one list of the languages the program speaks: X(name, code, own name, decimal mark,
// separator). The code is the word's (lang=fr), the locale's and the browser's; the own name
// is the language's name for itself, in --help; a table for a spreadsheet of that language
// writes numbers with its decimal mark and separates its fields by its separator. Its texts
// are the Catalogue k<name>Texts, defined in a file of its own. A language more is that
// file, its line here, its page texts (web/page_texts.js) and its man page.
#define UMLAUFWERK_LANGUAGES(X)         \
  X(German, "de", "Deutsch", ',', ';')  \
  X(English, "en", "English", '.', ',') \
  X(French, "fr", "Français", ',', ';') \
  X(Spanish, "es", "Español", ',', ';')

enum class Language : uint8_t {
#define UMLAUFWERK_LANGUAGE_NAME(name, code, ownName, decimalMark, separator) k##name,
  UMLAUFWERK_LANGUAGES(UMLAUFWERK_LANGUAGE_NAME)
#undef UMLAUFWERK_LANGUAGE_NAME
};

constexpr int kLanguageCount = 0
#define UMLAUFWERK_LANGUAGE_ONE(name, code, ownName, decimalMark, separator) +1
    UMLAUFWERK_LANGUAGES(UMLAUFWERK_LANGUAGE_ONE)
#undef UMLAUFWERK_LANGUAGE_ONE
    ;

// All texts of one language, UTF-8, indexed by name. A language file fills it in a
// constant expression and checks there that no name was left out.
struct Catalogue {
  const char* entries[kTextCount] = {};

  constexpr const char*& operator[](TextName name) {
    return entries[static_cast<std::size_t>(name)];
  }
  constexpr const char* operator[](TextName name) const {
    return entries[static_cast<std::size_t>(name)];
  }
};

constexpr bool Complete(const Catalogue& catalogue) {
  for (const char* text : catalogue.entries) {
    if (text == nullptr) return false;
  }
  return true;
}

#define UMLAUFWERK_LANGUAGE_CATALOGUE(name, code, ownName, decimalMark, separator) \
  extern const Catalogue k##name##Texts;
UMLAUFWERK_LANGUAGES(UMLAUFWERK_LANGUAGE_CATALOGUE)
#undef UMLAUFWERK_LANGUAGE_CATALOGUE

// The language the program speaks, chosen once at start from the words and the user's
// preferred languages (texts/language_choice.h).
struct TextsState {
  Language language = Language::kGerman;  // every text the program shows is in it
  bool operator==(const TextsState&) const = default;
};
extern TextsState texts;

// The text of that name in the program's language, UTF-8. Drawn texts go through Cp437
// (base/text.h). Every text is a string literal, so data() ends in a NUL for interfaces
// that want one.
std::string_view Say(TextName name);

// The text of that name in the given language.
std::string_view SayIn(Language language, TextName name);

// A language as the list above gives it.
struct LanguageInfo {
  Language language;
  std::string_view name;     // "German": its catalogue kGermanTexts in texts/german.cpp
  std::string_view code;     // "de"
  std::string_view ownName;  // "Deutsch"
  char decimalMark;          // ','
  char separator;            // ';'
  const Catalogue* texts;
};

// Every language in the list's order, German first.
std::span<const LanguageInfo> Languages();

const LanguageInfo& About(Language language);

std::string_view LanguageCode(Language language);  // "de", "en"
