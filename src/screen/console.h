#pragma once
// The text screen before the graphics window opens and after it closes. Text is code
// page 437 and reaches the terminal as UTF-8. The cursor is counted from column 1, row 1
// at the last clear and followed by the console itself, with the terminal's wrapping at
// its width. Escape sequences go out only to a terminal that understands them; where the
// cursor cannot be placed (a log, a dumb terminal, a place scrolled away) the console
// writes plain lines: a move back to an earlier place starts a fresh line that repeats
// what stood before that place.
#include <cstdint>
#include <string_view>

#include "base/text.h"

void ConsoleClear();
void ConsoleWrite(std::string_view cp437);
void ConsoleWriteLine(std::string_view cp437);
int16_t ConsoleCursorColumn();
int16_t ConsoleCursorRow();
void ConsoleMoveCursor(int16_t column, int16_t row);
void ConsoleClearToLineEnd();
// Reads one line (the terminal echoes and edits it) of up to 255 characters into line;
// the line of the answer ends there, by the terminal's echo or by the console. False at
// end of input, with line empty.
bool ConsoleReadLine(Text& line);

// One line on standard error, UTF-8, its line end added; written in one piece.
void ConsoleWriteErrorLine(std::string_view utf8);

void ResetConsole();  // cursor back to 1, 1 (tests)
