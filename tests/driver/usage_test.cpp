// --help in every language, made from the rows: every word the parser knows and every key of
// the table of commands stands in its line's column, each line fits the text screen, and the
// columns line up.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/start_options.h"
#include "driver/usage.h"
#include "panels/command_table.h"
#include "platform/headless/headless.h"
#include "screen/scan_codes.h"
#include "texts/catalogue.h"

namespace {

// The lines --help writes in the language.
std::vector<std::string> UsageLines(Language language) {
  ResetEverything();
  texts.language = language;
  WriteUsage();
  std::vector<std::string> lines;
  std::istringstream output(HeadlessConsoleOutput());
  for (std::string line; std::getline(output, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Utf8(const Text& cp437) {
  char bytes[4 * Text::kCapacity];
  return std::string(bytes, Cp437ToUtf8(cp437.View(), bytes, sizeof bytes));
}

// Whether name begins one of the column's blank-separated parts ("turn1=X", "Pfeil rechts").
bool NamesIt(const Text& column, std::string_view name) {
  const std::string text = Utf8(column);
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if (at == 0 || text[at - 1] == ' ') return true;
  }
  return false;
}

TEST(Usage, NamesEveryWordAndEveryKeyInEveryLanguage) {
  for (const LanguageInfo& language : Languages()) {
    SCOPED_TRACE(std::string(language.code));
    const std::vector<std::string> lines = UsageLines(language.language);
    ASSERT_GT(lines.size(), 2u);
    texts.language = language.language;
    const std::vector<UsageEntry> words = WordUsage();
    const std::vector<UsageEntry> keys = KeyUsage();
    for (const std::vector<UsageEntry>* entries : {&words, &keys}) {
      for (const UsageEntry& entry : *entries) {
        const Text line = UsageLine(entry);
        EXPECT_LE(line.length, 80) << Utf8(line);
        // The description at column 16, after a wider column two blanks after it.
        const std::size_t at = entry.column.length < 14 ? 16 : entry.column.length + 4;
        EXPECT_EQ(line.View().substr(0, 2 + entry.column.length),
                  std::string("  ") + std::string(entry.column.View()));
        EXPECT_EQ(line.View().substr(at), entry.description.View()) << Utf8(line);
        EXPECT_NE(std::find(lines.begin(), lines.end(), Utf8(line)), lines.end()) << Utf8(line);
        EXPECT_GT(entry.description.length, 0) << Utf8(entry.column);
      }
    }
    for (const StartWord& row : KnownStartWords()) {
      bool named = false;
      for (const UsageEntry& entry : words) named = named || NamesIt(entry.column, row.word);
      EXPECT_TRUE(named) << row.word;
    }
    for (const Command& command : Commands()) {
      // Only a pair's second key shares the line of the command before it.
      EXPECT_TRUE(command.usage.has_value() || command.legend.second)
          << "a command without its --help description: " << command.touch.id;
      std::vector<KeyCode> codes(std::begin(command.keys), std::end(command.keys));
      codes.insert(codes.end(), std::begin(command.ringKeys), std::end(command.ringKeys));
      {
        for (const KeyCode code : codes) {
          if (code == 0) continue;
          const Text name = KeyName(code);
          EXPECT_NE(name.View(), "?") << "a key --help cannot name: " << code;
          bool named = false;
          for (const UsageEntry& entry : keys) named = named || NamesIt(entry.column, Utf8(name));
          EXPECT_TRUE(named) << Utf8(name);
        }
      }
    }
  }
  texts.language = Language::kGerman;
}

// The names of the keys that are not the same in every language come from the catalogue.
TEST(Usage, NamesModifiedKeysInTheLanguage) {
  texts.language = Language::kGerman;
  EXPECT_EQ(KeyName(ExtendedKey(kScanCtrlF1 + 4)).View(), "Strg+F5");
  EXPECT_EQ(KeyName(ExtendedKey(kScanShiftTab)).View(), "Shift+Tab");
  EXPECT_EQ(KeyName(ExtendedKey(kScanF1 + 9)).View(), "F10");
  EXPECT_EQ(KeyName(19).View(), "Strg+S");
  texts.language = Language::kEnglish;
  EXPECT_EQ(KeyName(ExtendedKey(kScanAltF1 + 6)).View(), "Alt+F7");
  EXPECT_EQ(KeyName(ExtendedKey(kScanRight)).View(), "Right arrow");
  EXPECT_EQ(KeyName('<').View(), "<");
  texts.language = Language::kGerman;
}

}  // namespace
