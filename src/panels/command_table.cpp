#include "panels/command_table.h"

KeyCode UpperCase(KeyCode code) {
  return code >= 'a' && code <= 'z' ? static_cast<KeyCode>(code - 'a' + 'A') : code;
}

const Command* CommandOfKey(KeyCode code) {
  const KeyCode key = UpperCase(code);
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
