// The planet-count prompt: the input is the lines typed at it, separated by line feeds.
// Each line is read through the console (at most 255 characters; a line of ASCII arrives
// as typed, cut there) and converted as the prompt converts it; the answer is taken iff
// the oracle of number_oracle.h reads an integer from 1 to 14. Then the same lines go to
// AskPlanetCount, which must take the first such line's number. When no line would do, a
// last line "7" is typed too: at the end of input the program ends, which a fuzz target
// cannot.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "driver/number_conversion.h"
#include "driver/planet_prompt.h"
#include "number_oracle.h"
#include "platform/headless/headless.h"
#include "screen/console.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// ASCII but DEL, which code page 437 shows as a house: the same bytes in both.
bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x7F) return false;
  }
  return true;
}

// The count the prompt takes from a line it read, or 0 when it asks again.
int16_t Answer(const Text& line) {
  int16_t count = 0;
  const bool converted = ConvertInteger(line, count);
  const std::optional<int16_t> want = OracleInteger(line);
  if (converted != want.has_value() || (converted && count != *want)) {
    Fail("ConvertInteger", line);
  }
  return converted && count >= 1 && count <= 14 ? count : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size && lines.size() <= 32; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(data[i]);
    }
  }

  HeadlessReset();
  ResetConsole();
  int16_t want = 0;
  for (const std::string& typed : lines) {
    HeadlessFeedLine(typed);
    Text line;
    if (!ConsoleReadLine(line)) Fail("AskPlanetCount: a typed line was not read", typed);
    if (line.length > Text::kCapacity) Fail("AskPlanetCount: line longer than 255", typed);
    if (IsAscii(typed) && line.View() != std::string_view(typed).substr(0, Text::kCapacity)) {
      Fail("AskPlanetCount: an ASCII line read otherwise than typed", typed);
    }
    if (want == 0) want = Answer(line);
  }
  if (want == 0) {
    lines.push_back("7");
    want = 7;
  }

  HeadlessReset();
  ResetConsole();
  for (const std::string& typed : lines) HeadlessFeedLine(typed);
  if (AskPlanetCount() != want) Fail("AskPlanetCount: the answer", lines.front());
  if (HeadlessConsoleOutput().find("Planetenanzahl (1-14) : ") == std::string::npos) {
    Fail("AskPlanetCount: no prompt", "");
  }
  return 0;
}
