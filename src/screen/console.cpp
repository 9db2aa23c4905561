#include "screen/console.h"

#include <cstdio>

#include "screen/backend.h"

namespace {

int16_t cursorColumn = 1;
int16_t cursorRow = 1;

void WriteEscape(const char* sequence) {
  if (TerminalIsInteractive()) TerminalWrite(sequence);
}

// Writes code page 437 text as UTF-8 in pieces that fit a small buffer (no allocation),
// following the cursor as it goes.
void WriteText(std::string_view cp437) {
  char utf8[256 * 3];
  while (!cp437.empty()) {
    const std::string_view piece = cp437.substr(0, 256);
    TerminalWrite({utf8, Cp437ToUtf8(piece, utf8, sizeof utf8)});
    for (const char c : piece) {
      if (c == '\n') {
        cursorColumn = 1;
        ++cursorRow;
      } else if (c == '\r') {
        cursorColumn = 1;
      } else {
        ++cursorColumn;
      }
    }
    cp437.remove_prefix(piece.size());
  }
}

}  // namespace

void ConsoleClear() {
  WriteEscape("\x1b[2J\x1b[H");
  cursorColumn = 1;
  cursorRow = 1;
}

void ConsoleWrite(std::string_view cp437) { WriteText(cp437); }

void ConsoleWriteLine(std::string_view cp437) {
  WriteText(cp437);
  WriteText("\n");
}

int16_t ConsoleCursorColumn() { return cursorColumn; }
int16_t ConsoleCursorRow() { return cursorRow; }

void ConsoleMoveCursor(int16_t column, int16_t row) {
  if (column < 1) column = 1;
  if (row < 1) row = 1;
  char sequence[32];
  std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dH", row, column);
  WriteEscape(sequence);
  cursorColumn = column;
  cursorRow = row;
}

void ConsoleClearToLineEnd() { WriteEscape("\x1b[K"); }

bool ConsoleReadLine(Text& line) {
  line = Text{};
  char utf8[Text::kCapacity * 4];
  std::size_t length = 0;
  if (!TerminalReadLine(utf8, sizeof utf8, length)) return false;
  // The terminal echoed the line and its Enter: the cursor now starts the next line.
  cursorColumn = 1;
  ++cursorRow;
  line = Cp437({utf8, length});
  return true;
}

void ResetConsole() {
  cursorColumn = 1;
  cursorRow = 1;
}
