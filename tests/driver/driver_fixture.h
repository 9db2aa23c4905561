#pragma once
// Runs the driver on the headless backend: the program's words and the lines typed at the
// prompt are scripted, keys are posted, and what the program writes is kept.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver_state.h"
#include "driver/pacing.h"
#include "driver/program_arguments.h"
#include "driver/program_state.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/graphics.h"
#include "support/scripted_input.h"

// The words as main would hand them over; the strings live as long as the program reads them.
class ProgramWords {
 public:
  explicit ProgramWords(std::vector<std::string> words) : words_(std::move(words)) {
    words_.insert(words_.begin(), "umlaufwerk");
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    StoreProgramArguments(static_cast<int>(words_.size()), argv_.data());
  }

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};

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
  static std::optional<ProgramWords> current;
  current.emplace(words);
  StartUp();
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
