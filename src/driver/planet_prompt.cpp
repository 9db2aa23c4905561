#include "driver/planet_prompt.h"

#include <cstdint>
#include <cstdlib>

#include "base/text.h"
#include "driver/number_conversion.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "texts/catalogue.h"

namespace {

[[noreturn]] void EndOfInput() {
  ConsoleWriteLine("");  // the prompt's line is left open
  ConsoleWriteErrorLine(Say(TextName::kErrorEndOfInput));
  std::exit(1);
}

}  // namespace

int16_t AskPlanetCount() {
  ConsoleClear();
  ConsoleWriteLine(Cp437(Say(TextName::kProgramName)));
  Text rule;
  for (int i = 0; i < 48; ++i) rule.Append('~');
  ConsoleWriteLine(rule);
  ConsoleWrite(Cp437(Say(TextName::kPlanetPrompt)));
  const int16_t column = ConsoleCursorColumn();
  const int16_t row = ConsoleCursorRow();
  Text line;
  int16_t count = 0;
  do {
    // Every new try starts at the place of the first one, the wrong answer erased.
    ConsoleMoveCursor(column, row);
    ConsoleClearToLineEnd();
    if (!ConsoleReadLine(line)) EndOfInput();
  } while (!(ConvertInteger(line, count) && count >= 1 && count <= 14));
  return count;
}
