#include "screen/console.h"

#include <cstdio>

#include "screen/backend.h"

namespace {

// What the program wrote on a line (the echo of an answer aside) and the row it starts
// on. Where the cursor cannot be placed, going back to a place on the current or the last
// line is shown by writing that line again up to the place, on a fresh line.
struct WrittenLine {
  Text text;
  int16_t row = 1;
};

// The console's state in one record, so that ResetConsole cannot miss a field.
struct ConsoleState {
  // The cursor as the program counts it: rows from the last clear, those that scrolled
  // off the top included.
  int16_t cursorColumn = 1;
  int16_t cursorRow = 1;
  // The last column was written: the terminal wraps before the next character, not
  // before a line end.
  bool wrapPending = false;
  // The terminal's size at the last clear (0: unknown, no wrapping followed) and the rows
  // that have scrolled off its top since.
  int16_t columns = 0;
  int16_t rows = 0;
  int16_t scrolledRows = 0;
  // Escape sequences place the cursor: the terminal understands them, and the place of
  // the text is known since the clear.
  bool placeable = false;
  WrittenLine currentLine;
  WrittenLine lastLine{Text{}, 0};
};

ConsoleState console;

void NextRow() {
  console.wrapPending = false;
  ++console.cursorRow;
  if (console.rows > 0 && console.cursorRow - console.scrolledRows > console.rows)
    ++console.scrolledRows;  // the bottom: a scroll
}

void EndLine() {
  console.cursorColumn = 1;
  NextRow();
  console.lastLine = console.currentLine;
  console.currentLine = WrittenLine{Text{}, console.cursorRow};
}

// A character written at the cursor, wrapping at the right edge when the width is known.
void Advance() {
  if (console.wrapPending) {
    NextRow();
    console.cursorColumn = 1;
  }
  if (console.columns > 0 && console.cursorColumn >= console.columns) {
    console.wrapPending = true;
  } else {
    ++console.cursorColumn;
  }
}

void Follow(char c) {
  if (c == '\n') {
    EndLine();
  } else if (c == '\r') {
    console.cursorColumn = 1;
    console.wrapPending = false;
  } else {
    Advance();
    console.currentLine.text.Append(c);
  }
}

// Writes code page 437 text as UTF-8 in pieces that fit a small buffer (no allocation),
// following the cursor as it goes.
void WriteText(std::string_view cp437) {
  char utf8[256 * 3];
  while (!cp437.empty()) {
    const std::string_view piece = cp437.substr(0, 256);
    TerminalWrite({utf8, Cp437ToUtf8(piece, utf8, sizeof utf8)});
    for (const char c : piece) Follow(c);
    cp437.remove_prefix(piece.size());
  }
}

// The cells the terminal's echo of a typed line takes: one per character, two for a
// control character (shown as ^X), a tab up to the next multiple of 8.
void FollowEcho(std::string_view utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    if (byte == '\t') {
      do {
        Advance();
      } while (!console.wrapPending && (console.cursorColumn - 1) % 8 != 0);
    } else {
      Advance();
      if (byte < 0x20 || byte == 0x7F) Advance();
    }
  }
  EndLine();  // the echoed Enter
}

// The characters that stood on line before (column, row), blanks where it held none;
// nothing when the place is not on it.
bool TextBefore(const WrittenLine& line, int16_t column, int16_t row, Text& before) {
  if (row < line.row || (console.columns <= 0 && row != line.row)) return false;
  const int offset = (row - line.row) * (console.columns > 0 ? console.columns : 0) + column - 1;
  before = Text{};
  for (int i = 0; i < offset && i < static_cast<int>(Text::kCapacity); ++i) {
    before.Append(i < line.text.length ? line.text.chars[i] : ' ');
  }
  return true;
}

// Plain lines: the place again on a fresh line, with what stood before it.
void ShowPlaceAgain(int16_t column, int16_t row) {
  WrittenLine again{Text{}, row};
  if (TextBefore(console.currentLine, column, row, again.text)) {
    again.row = console.currentLine.row;
  } else if (TextBefore(console.lastLine, column, row, again.text)) {
    again.row = console.lastLine.row;
  } else {
    TextBefore(WrittenLine{Text{}, row}, column, row, again.text);  // a line long gone: blanks
  }
  if (console.cursorColumn > 1 || console.wrapPending) WriteText("\n");
  char utf8[Text::kCapacity * 3];
  TerminalWrite({utf8, Cp437ToUtf8(again.text, utf8, sizeof utf8)});
  console.currentLine = again;
  console.cursorColumn = column;
  console.cursorRow = row;
  console.wrapPending = false;
}

}  // namespace

void ConsoleClear() {
  ResetConsole();
  if (!TerminalSize(console.columns, console.rows)) console.columns = console.rows = 0;
  if (!TerminalIsInteractive()) return;
  TerminalWrite("\x1b[2J\x1b[H");
  console.placeable = console.columns > 0;
}

void ConsoleWrite(std::string_view cp437) { WriteText(cp437); }

void ConsoleWriteLine(std::string_view cp437) {
  WriteText(cp437);
  WriteText("\n");
}

int16_t ConsoleCursorColumn() { return console.wrapPending ? int16_t{1} : console.cursorColumn; }
int16_t ConsoleCursorRow() {
  return console.wrapPending ? static_cast<int16_t>(console.cursorRow + 1) : console.cursorRow;
}

void ConsoleMoveCursor(int16_t column, int16_t row) {
  if (column < 1) column = 1;
  if (row < 1) row = 1;
  const bool alreadyThere = column == ConsoleCursorColumn() && row == ConsoleCursorRow();
  if (console.placeable) {
    const int physicalRow = row - console.scrolledRows;
    if (physicalRow >= 1 && physicalRow <= console.rows && column <= console.columns) {
      char sequence[32];
      std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dH", physicalRow, column);
      TerminalWrite(sequence);
      console.cursorColumn = column;
      console.cursorRow = row;
      console.wrapPending = false;
      return;
    }
    if (alreadyThere) return;
    console.placeable = false;  // the place has scrolled off the screen: plain lines from here on
  }
  if (!alreadyThere) ShowPlaceAgain(column, row);
}

void ConsoleClearToLineEnd() {
  if (console.placeable) TerminalWrite("\x1b[K");
}

bool ConsoleReadLine(Text& line) {
  line = Text{};
  char utf8[Text::kCapacity * 4];
  std::size_t length = 0;
  if (!TerminalReadLine(utf8, sizeof utf8, length)) return false;
  if (TerminalEchoesInput()) {
    FollowEcho({utf8, length});
  } else {
    WriteText("\n");  // nobody echoed the answer: its line ends here
  }
  line = Cp437({utf8, length});
  return true;
}

void ResetConsole() { console = ConsoleState{}; }

void ConsoleWriteErrorLine(std::string_view utf8) {
  char line[512];
  const std::size_t n = utf8.size() < sizeof line - 1 ? utf8.size() : sizeof line - 1;
  utf8.copy(line, n);
  line[n] = '\n';
  TerminalWriteError(std::string_view(line, n + 1));
}
