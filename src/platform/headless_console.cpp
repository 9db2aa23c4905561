// The headless terminal: scripted input lines, kept output.
#include <cstring>
#include <deque>
#include <string>

#include "platform/headless.h"
#include "screen/backend.h"

namespace {
std::deque<std::string> inputLines;
std::string output;
std::string errors;
bool interactive = false;
}  // namespace

void HeadlessReset() {
  inputLines.clear();
  output.clear();
  errors.clear();
  interactive = false;
  // The display half keeps its own state, which this call clears too.
  HeadlessResetDisplay();
}

void HeadlessFeedLine(std::string_view utf8) { inputLines.emplace_back(utf8); }
// A reference to the live buffer: later writes show through it, and HeadlessReset empties it.
const std::string& HeadlessConsoleOutput() { return output; }
const std::string& HeadlessConsoleErrors() { return errors; }
void HeadlessSetInteractive(bool on) { interactive = on; }

bool TerminalIsInteractive() { return interactive; }
void TerminalWrite(std::string_view utf8) { output.append(utf8); }
void TerminalWriteError(std::string_view utf8) { errors.append(utf8); }

// False means that no fed line is left; an empty line gives true with length 0.
bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  length = 0;
  if (inputLines.empty()) return false;
  const std::string line = inputLines.front();
  inputLines.pop_front();
  // Bytes beyond capacity are lost with the popped line, and out gets no terminating zero, so
  // callers must go by length.
  length = line.size() < capacity ? line.size() : capacity;
  std::memcpy(out, line.data(), length);
  return true;
}
