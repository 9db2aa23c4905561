#pragma once
// Runs the driver on the headless backend: the program's words and the lines typed at the
// prompt are scripted, keys are posted, and what the program writes is kept.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver_state.h"
#include "driver/pacing.h"
#include "driver/program_state.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/graphics.h"
#include "support/scripted_input.h"

// StartUp with the start options of the words, as main hands them over.
inline void StartUpWith(const std::vector<std::string>& words) {
  const std::vector<std::string_view> views(words.begin(), words.end());
  StartUp(ParseStartOptions(views));
}

// The next paced step falls due a minute from now, so that a wait for it is surely under
// way when the test looks, however loaded the machine.
inline void NextStepDueInAMinute() {
  driver.nextStep = std::chrono::steady_clock::now() + std::chrono::minutes(1);
}

// Everything back to the state before the program starts.
inline void ResetEverything() {
  ResetProgramState();
  HeadlessReset();
  ResetInput();
  ResetConsole();
}

// StartUp with the words and the prompt's input lines.
inline void StartProgram(const std::vector<std::string>& words,
                         const std::vector<std::string>& typed = {}) {
  ResetEverything();
  for (const std::string& line : typed) HeadlessFeedLine(line);
  StartUpWith(words);
}

// In a death test's child: what the program wrote, on the real standard error when it
// exits, as "out:<standard output>err:<standard error>" for the parent to match.
inline void ShowTerminalAtExit() {
  std::atexit([] {
    std::fprintf(stderr, "out:%serr:%s", HeadlessConsoleOutput().c_str(),
                 HeadlessConsoleErrors().c_str());
    std::fflush(stderr);
  });
}
