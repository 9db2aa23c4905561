/*
 * Builds the --help text from the tables of start words and commands, so a new row there appears
 * without a change here. WordUsage and KeyUsage turn their tables into entries, KeyName names the
 * keys, and UsageLine sets an entry in two columns. WriteUsage prints both lists. The descriptions
 * are looked up at the call, so the language must be set before.
 */
#include "driver/usage.h"

#include "driver/start_options.h"
#include "panels/command_table.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "screen/scan_codes.h"
#include "texts/catalogue.h"

namespace {

constexpr std::size_t kColumnCells = 14;

// Code page 437 has one byte a character, so a length counts cells in UsageLine.
Text Said(TextName name) { return Cp437(Say(name)); }

// "Shift+F3": a modifier's name in the program's language, and the function key.
Text FunctionKey(std::string_view modifier, int scan, int first) {
  // The key's number in two digits: the third key gives "F03" and shows "3", the tenth gives "F10"
  // and shows "10".
  char digits[4] = {'F', static_cast<char>('0' + (scan - first + 1) / 10),
                    static_cast<char>('0' + (scan - first + 1) % 10), 0};
  const std::string_view number =
      scan - first + 1 < 10 ? std::string_view(digits + 2, 1) : std::string_view(digits + 1, 2);
  Text name;
  if (!modifier.empty()) name.Append(modifier).Append('+');
  return name.Append('F').Append(number);
}

void AppendKey(Text& column, KeyCode code) {
  if (column.length > 0) column.Append(' ');
  column.Append(KeyName(code));
}

}  // namespace

Text KeyName(KeyCode code) {
  if (code == kPauseKey) return Said(TextName::kKeyPause);
  if (!IsExtendedKey(code)) {
    // Must come before the control range below, which holds 8 and 9 too: Tab would read as Ctrl+I.
    switch (code) {
      case 8: return Text::FromBytes("Del");  // the legend's name, for Delete and Backspace
      case 9: return Text::FromBytes("Tab");
      case kEscape: return Text::FromBytes("Esc");
      default: break;
    }
    if (code >= 1 && code <= 26) {  // a control character: Ctrl and its letter
      return Said(TextName::kKeyCtrl).Append('+').Append(static_cast<char>('A' + code - 1));
    }
    return Text().Append(static_cast<char>(code));
  }
  const int scan = code & 0xFF;
  const Text shift = Said(TextName::kKeyShift);
  if (scan == kScanShiftTab) return Text(shift).Append("+Tab");
  if (scan == kScanRight) return Said(TextName::kKeyRight);
  const auto within = [scan](int first) { return scan >= first && scan < first + 10; };
  if (within(kScanF1)) return FunctionKey("", scan, kScanF1);
  if (within(kScanShiftF1)) return FunctionKey(shift.View(), scan, kScanShiftF1);
  if (within(kScanCtrlF1)) return FunctionKey(Said(TextName::kKeyCtrl).View(), scan, kScanCtrlF1);
  if (within(kScanAltF1)) return FunctionKey("Alt", scan, kScanAltF1);
  return Text::FromBytes("?");
}

std::vector<UsageEntry> WordUsage() {
  std::vector<UsageEntry> entries;
  for (const StartWord& row : KnownStartWords()) {
    Text word = Text::FromBytes(row.word).Append(row.shape);
    if (row.shapeOf != nullptr) word.Append(row.shapeOf());
    // Joins the word to the entry before, whose description then covers both; the row's own usage
    // is not read. A first row has nothing to join and gets an entry.
    if (!row.ownUsageLine && !entries.empty()) {
      entries.back().column.Append(' ').Append(word);
      continue;
    }
    entries.push_back({word, Said(row.usage)});
  }
  return entries;
}

std::vector<UsageEntry> KeyUsage() {
  std::vector<UsageEntry> entries;
  for (const Command& command : Commands()) {
    if (command.usage) entries.push_back({Text(), Said(*command.usage)});
    // A command without a usage adds its keys to the entry before; ahead of the first entry its
    // keys are left out.
    if (entries.empty()) continue;
    for (const KeyCode key : command.keys) {
      if (key != 0) AppendKey(entries.back().column, key);
    }
    for (const KeyCode key : command.ringKeys) {
      if (key != 0) AppendKey(entries.back().column, key);
    }
  }
  // The window's keys, which never reach the program.
  entries.push_back({Text::FromBytes("F11 Alt+Enter"), Said(TextName::kUsageKeyFullScreen)});
  entries.push_back({Cp437(PlatformScreenshotKey()), Said(TextName::kUsageKeyScreenshot)});
  return entries;
}

Text UsageLine(const UsageEntry& entry) {
  Text line = Text::FromBytes("  ").Append(entry.column);
  const bool wide = entry.column.length >= kColumnCells;
  // At least one blank follows the column. With 13 cells the line reaches 16 after one; with 14 it
  // counts as wide and gets two, up to 18.
  do {
    line.Append(' ');
  } while (line.length < 2 + kColumnCells || (wide && line.length < entry.column.length + 4));
  return line.Append(entry.description);
}

void WriteUsage() {
  ConsoleWriteLine(Said(TextName::kUsageSummary).View());
  ConsoleWriteLine("");
  ConsoleWriteLine(Said(TextName::kUsageCall).View());
  for (const UsageEntry& entry : WordUsage()) ConsoleWriteLine(UsageLine(entry).View());
  ConsoleWriteLine("");
  ConsoleWriteLine(Said(TextName::kUsageKeys).View());
  for (const UsageEntry& entry : KeyUsage()) ConsoleWriteLine(UsageLine(entry).View());
}
