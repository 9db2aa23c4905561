/*
 * Finds a text by language and name; Say supplies the program's current language from texts.
 */
#include "texts/catalogue.h"

namespace {

// Built from the same list as the enum Language, so a language's value is its index here.
constexpr LanguageInfo kLanguages[kLanguageCount] = {
#define UMLAUFWERK_LANGUAGE_ENTRY(name, code, ownName, decimalMark, separator) \
  {Language::k##name, #name, code, ownName, decimalMark, separator, &k##name##Texts},
    UMLAUFWERK_LANGUAGES(UMLAUFWERK_LANGUAGE_ENTRY)
#undef UMLAUFWERK_LANGUAGE_ENTRY
};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

const LanguageInfo& About(Language language) {
  const auto i = static_cast<std::size_t>(language);
  // A value outside the list falls back to entry 0, German.
  return kLanguages[i < std::size(kLanguages) ? i : 0];
}

std::string_view SayIn(Language language, TextName name) { return (*About(language).texts)[name]; }

std::string_view Say(TextName name) { return SayIn(texts.language, name); }

std::string_view LanguageCode(Language language) { return About(language).code; }
