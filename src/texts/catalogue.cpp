#include "texts/catalogue.h"

namespace {

struct LanguageEntry {
  std::string_view code;
  const Catalogue* texts;
};

constexpr LanguageEntry kLanguages[kLanguageCount] = {
#define UMLAUFWERK_LANGUAGE_ENTRY(name, code) {code, &k##name##Texts},
    UMLAUFWERK_LANGUAGES(UMLAUFWERK_LANGUAGE_ENTRY)
#undef UMLAUFWERK_LANGUAGE_ENTRY
};

const LanguageEntry& EntryOf(Language language) {
  const auto i = static_cast<std::size_t>(language);
  return kLanguages[i < std::size(kLanguages) ? i : 0];
}

}  // namespace

std::string_view SayIn(Language language, TextName name) {
  return (*EntryOf(language).texts)[name];
}

std::string_view Say(TextName name) { return SayIn(texts.language, name); }

std::string_view LanguageCode(Language language) { return EntryOf(language).code; }
