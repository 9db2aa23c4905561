/*
 * Finds a spoken language in one start word or in the platform's list of preferences. Both ways
 * end in the same exact comparison with the codes of Languages(), but only a preference is first
 * trimmed, cut at its country or encoding and put in small letters. Neither way has a default: an
 * empty result leaves the choice to the caller.
 */
#include "texts/language_choice.h"

namespace {

constexpr std::string_view kLanguageWord = "lang=";

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const LanguageInfo& language : Languages()) {
    if (language.code == code) return language.language;
  }
  return std::nullopt;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The language part of one preference: "en_GB.UTF-8", "en-US" and "EN" all give "en".
// Returns the number of characters written to code, 0 when there is none.
std::size_t LanguagePart(std::string_view preference, char (&code)[8]) {
  std::size_t n = 0;
  for (const char c : preference) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // Tested before the write, so eight characters fit and a ninth makes the entry count as none.
    if (n == sizeof code) return 0;  // no language code is that long
    code[n++] = Lower(c);
  }
  return n;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<Language> LanguageOfPreference(std::string_view preference) {
  preference = Trimmed(preference);
  if (preference == "C" || preference.substr(0, 2) == "C." || preference == "POSIX") {
    return std::nullopt;
  }
  char code[8];
  const std::size_t n = LanguagePart(preference, code);
  if (n == 0) return std::nullopt;
  return LanguageOfCode(std::string_view(code, n));
}

}  // namespace

std::optional<Language> LanguageOfWord(std::string_view word) {
  if (word.substr(0, kLanguageWord.size()) != kLanguageWord) return std::nullopt;
  return LanguageOfCode(word.substr(kLanguageWord.size()));
}

std::optional<Language> FirstSpokenLanguage(std::string_view preferences) {
  while (!preferences.empty()) {
    const std::size_t end = preferences.find_first_of(":,");
    const std::string_view preference = preferences.substr(0, end);
    if (const auto language = LanguageOfPreference(preference)) return language;
    // The last entry has no separator; without this break, npos + 1 would wrap to 0, remove
    // nothing and repeat the entry forever.
    if (end == std::string_view::npos) break;
    preferences.remove_prefix(end + 1);
  }
  return std::nullopt;
}
