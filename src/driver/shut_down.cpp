/*
 * Ends both recordings before closing the graphics, then writes the last line and leaves through
 * EndProgram.
 */
#include "driver/shut_down.h"

#include <charconv>
#include <cstdlib>

#include "driver/driver_state.h"
#include "export/animation_recording.h"
#include "export/body_recording.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "screen/graphics.h"
#include "texts/catalogue.h"

void ShutDown() {
  EndRecording();
  EndAnimation();
  CloseGraphics();
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, driver.largestFreeBlock);
  // to_chars adds no terminator, so the length comes from end.
  ConsoleWriteLine(std::string_view(digits, error == std::errc{} ? end - digits : 0));
  EndProgram(0);
}

void EndProgram(int exitCode) {
  // Tested last, so a failure in ShutDown's own line counts too.
  if (TerminalOutputFailed()) {
    ConsoleWriteErrorLine(Say(TextName::kErrorWriteFailed));
    std::exit(1);
  }
  std::exit(exitCode);
}
