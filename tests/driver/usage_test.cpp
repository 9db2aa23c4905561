// --help in every language: every word the parser knows and every key of the table of
// commands has its line, so that a word or a key added without one is found here.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/start_options.h"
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

// A key as --help writes it in its key column; empty for a key this test cannot name.
std::string KeyName(KeyCode code, Language language) {
  const bool german = language == Language::kGerman;
  if (!IsExtendedKey(code)) {
    if (code == 8) return "Del";
    if (code == 9) return "Tab";
    if (code == 27) return "Esc";
    if (code > ' ' && code < 127) return std::string(1, static_cast<char>(code));
    return "";
  }
  const int scan = code & 0xFF;
  const auto functionKey = [](const char* modifier, int n) {
    return std::string(modifier) + "F" + std::to_string(n);
  };
  if (scan == kScanShiftTab) return "Shift+Tab";
  if (scan == kScanRight) return german ? "Pfeil rechts" : "Right arrow";
  if (scan >= kScanF1 && scan < kScanF1 + 10) return functionKey("", scan - kScanF1 + 1);
  if (scan >= kScanShiftF1 && scan < kScanShiftF1 + 10) {
    return functionKey("Shift+", scan - kScanShiftF1 + 1);
  }
  if (scan >= kScanCtrlF1 && scan < kScanCtrlF1 + 10) {
    return functionKey(german ? "Strg+" : "Ctrl+", scan - kScanCtrlF1 + 1);
  }
  if (scan >= kScanAltF1 && scan < kScanAltF1 + 10)
    return functionKey("Alt+", scan - kScanAltF1 + 1);
  return "";
}

TEST(Usage, NamesEveryWordAndEveryKeyInEveryLanguage) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    SCOPED_TRACE(std::string(LanguageCode(language)));
    const std::vector<std::string> lines = UsageLines(language);

    // Each word is written, as it is typed, in its line, and that line is in --help.
    for (const StartWord& row : KnownStartWords()) {
      const std::string usage(Say(row.usage));
      std::string spaced(" ");
      spaced += row.word;
      EXPECT_NE(usage.find(spaced), std::string::npos) << row.word;
      EXPECT_NE(std::find(lines.begin(), lines.end(), usage), lines.end()) << row.word;
    }

    // Below the keys' heading each line holds its keys in the 14 columns before its text.
    const std::string heading(Say(TextName::kUsageKeys));
    std::string keyColumns = " ";
    bool keys = false;
    for (const std::string& line : lines) {
      if (keys && line.size() > 16) {
        EXPECT_EQ(line.substr(0, 2), "  ") << line;
        EXPECT_EQ(line[15], ' ') << line;
        keyColumns += line.substr(2, 14) + " ";
      }
      keys = keys || line == heading;
    }
    ASSERT_TRUE(keys) << "no heading " << heading;
    for (const Command& command : Commands()) {
      for (const KeyCode code : command.keys) {
        if (code == 0) break;
        const std::string name = KeyName(code, language);
        ASSERT_NE(name, "") << "a key of the table this test cannot name: " << code;
        const std::string spaced = " " + name + " ";
        EXPECT_NE(keyColumns.find(spaced), std::string::npos) << name;
      }
    }
  }
  texts.language = Language::kGerman;
}

}  // namespace
