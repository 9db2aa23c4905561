/*
 * Puts messages about files on standard error; SayFileLine joins its parts first, so that the line
 * goes out in one call.
 */
#include "export/file_lines.h"

#include "texts/catalogue.h"

void SayFileLine(TextName text, const FileName& name) {
  char line[160];
  std::size_t length = 0;
  for (const std::string_view part : {Say(text), name.View(), std::string_view("\n")}) {
    for (const char c : part) {
      // What passes 160 bytes is dropped, the line end first.
      if (length < sizeof line) line[length++] = c;
    }
  }
  TerminalWriteError(std::string_view(line, length));
}

void SayFileFailed() {
  TerminalWriteError(Say(TextName::kErrorFile));
  TerminalWriteError("\n");
}
