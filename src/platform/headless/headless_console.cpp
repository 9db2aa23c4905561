// The headless terminal: scripted input lines, kept output.
#include <cstring>
#include <deque>
#include <string>

#include "platform/headless/headless.h"
#include "screen/backend.h"

namespace {
std::deque<std::string> inputLines;
std::string output;
std::string errors;
bool interactive = false;
int16_t terminalColumns = 0;  // 0: size unknown
int16_t terminalRows = 0;
bool echoes = false;
bool outputFails = false;
bool outputUnread = false;
bool outputDropped = false;  // a run of dropped text began since TerminalOutputDropped asked
// Whether the latest write was dropped; it tells the start of a run from its continuation.
bool dropping = false;
std::string preferredLanguages;
int32_t localOffsetMinutes = 0;  // what PlatformLocalOffsetMinutes gives
}  // namespace

void PlatformStartProcess() {}

void HeadlessReset() {
  inputLines.clear();
  output.clear();
  errors.clear();
  interactive = false;
  terminalColumns = 0;
  terminalRows = 0;
  echoes = false;
  outputFails = false;
  outputUnread = false;
  outputDropped = false;
  dropping = false;
  preferredLanguages.clear();
  localOffsetMinutes = 0;
  HeadlessResetDisplay();
  HeadlessResetFiles();
}

void HeadlessSetPreferredLanguages(std::string_view list) { preferredLanguages = list; }
void HeadlessSetLocalOffsetMinutes(int32_t minutes) { localOffsetMinutes = minutes; }
int32_t PlatformLocalOffsetMinutes(int64_t) { return localOffsetMinutes; }
// The view points into preferredLanguages, so it holds only until the list is next set or reset.
std::string_view PlatformPreferredLanguages() { return preferredLanguages; }

void HeadlessFeedLine(std::string_view utf8) { inputLines.emplace_back(utf8); }
const std::string& HeadlessConsoleOutput() { return output; }
const std::string& HeadlessConsoleErrors() { return errors; }

// Also overwrites the size and the echo, so a test that wants other values sets them after this
// call.
void HeadlessSetInteractive(bool on) {
  interactive = on;
  terminalColumns = on ? 80 : 0;
  terminalRows = on ? 25 : 0;
  echoes = on;
}

void HeadlessSetTerminalSize(int16_t columns, int16_t rows) {
  terminalColumns = columns;
  terminalRows = rows;
}

void HeadlessSetEcho(bool on) { echoes = on; }
void HeadlessSetOutputFails(bool fails) { outputFails = fails; }
void HeadlessSetOutputUnread(bool unread) {
  outputUnread = unread;
  // Reading again ends the run at once, even with no write between, so a later unread stretch is
  // reported as a new one. A drop not yet asked about stays noted.
  dropping = dropping && unread;
}

bool TerminalIsInteractive() { return interactive; }

bool TerminalSize(int16_t& columns, int16_t& rows) {
  // On failure columns and rows keep the caller's values.
  if (terminalColumns <= 0 || terminalRows <= 0) return false;
  columns = terminalColumns;
  rows = terminalRows;
  return true;
}

bool TerminalEchoesInput() { return echoes; }

void TerminalWrite(std::string_view utf8) {
  // Must come before dropping is updated, since it compares with the write before. Of two writes
  // while unread, only the first sets the flag; asking after each gives true, then false.
  outputDropped = outputDropped || (outputUnread && !dropping);
  dropping = outputUnread;
  if (!outputFails && !outputUnread) output.append(utf8);
}

void TerminalWriteError(std::string_view utf8) { errors.append(utf8); }
// Unread output counts as failed too, but outputFails alone never makes TerminalOutputDropped
// true.
bool TerminalOutputFailed() { return outputFails || outputUnread; }

bool TerminalOutputDropped() {
  const bool dropped = outputDropped;
  // Asking clears the note, while dropping stays as it is, so the same run is not reported twice.
  outputDropped = false;
  return dropped;
}

bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  length = 0;
  // False means the end of input only; an empty line returns true with length 0.
  if (inputLines.empty()) return false;
  // Copied because pop_front destroys the queue's string before its bytes are used.
  const std::string line = inputLines.front();
  inputLines.pop_front();
  if (line.size() > kLongestTerminalLine) return true;  // no answer: empty
  // A line longer than the buffer is cut to capacity and its rest is lost, as it has already left
  // the queue. No terminating zero is written; length alone marks the end.
  length = line.size() < capacity ? line.size() : capacity;
  std::memcpy(out, line.data(), length);
  return true;
}

// The link's words, one line on standard output: ASCII, so code page 437 and UTF-8 agree.
void PlatformShareMoment(std::string_view words) {
  TerminalWrite(words);
  TerminalWrite("\n");
}
