/*
 * Looks commands up by key, legend row or page row with linear scans of Commands(), where the
 * first match in table order wins.
 */
#include "panels/command_table.h"

KeyCode UpperCase(KeyCode code) {
  return code >= 'a' && code <= 'z' ? static_cast<KeyCode>(code - 'a' + 'A') : code;
}

const Command* CommandOfKey(KeyCode code) {
  const KeyCode key = UpperCase(code);
  // Spare key slots hold 0, so code 0 would otherwise match the first command with one.
  if (key == 0) return nullptr;
  for (const Command& command : Commands()) {
    for (const KeyCode k : command.keys) {
      if (k == key) return &command;
    }
  }
  return nullptr;
}

const Command* CommandOfLegendRow(int row, bool second) {
  if (row < 0) return nullptr;  // the commands without a row
  for (const Command& command : Commands()) {
    if (command.legend.row == row && command.legend.second == second) return &command;
  }
  return nullptr;
}

CommandOnPage CommandOfPageRow(ControlPage page, int row) {
  // Spare pageRows entries keep kLegend and -1, which would otherwise match here.
  if (page == ControlPage::kLegend || row < 0) return {};  // the rows of no page
  for (const Command& command : Commands()) {
    for (const KeplerPageRow& pageRow : command.pageRows) {
      if (pageRow.page == page && pageRow.row == row) return {&command, pageRow.text};
    }
  }
  return {};
}
