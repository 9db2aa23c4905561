// The real terminal: standard input and output through POSIX calls.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "screen/backend.h"

namespace {

bool outputFailed = false;

// Standard input, read in blocks: the bytes after the line handed out wait here.
char input[16 * 1024];
std::size_t inputStart = 0;
std::size_t inputEnd = 0;
bool droppingLongLine = false;  // the rest of a line that ran past kLongestTerminalLine

// False when the write failed for good.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// False at the end of input (or when it cannot be read).
bool FillInput() {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, input, sizeof input);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    inputStart = 0;
    inputEnd = static_cast<std::size_t>(n);
    return true;
  }
}

}  // namespace

// A closed descriptor is opened on /dev/null the other way round (standard input for
// writing, output and error for reading): its number is taken, and using it still fails
// as on a closed one, so that lost output is reported as the standard tools report it.
void PlatformStartProcess() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number: this one, since those below are open.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

bool TerminalIsInteractive() {
  if (isatty(STDOUT_FILENO) != 1) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != 0 && std::strcmp(term, "dumb") != 0;
}

bool TerminalSize(int16_t& columns, int16_t& rows) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return false;
  }
  columns = static_cast<int16_t>(size.ws_col < INT16_MAX ? size.ws_col : INT16_MAX);
  rows = static_cast<int16_t>(size.ws_row < INT16_MAX ? size.ws_row : INT16_MAX);
  return true;
}

bool TerminalEchoesInput() {
  termios settings{};
  struct stat in {};
  struct stat out {};
  return tcgetattr(STDIN_FILENO, &settings) == 0 && (settings.c_lflag & ECHO) != 0 &&
         isatty(STDOUT_FILENO) == 1 && fstat(STDIN_FILENO, &in) == 0 &&
         fstat(STDOUT_FILENO, &out) == 0 && in.st_rdev == out.st_rdev;
}

void TerminalWrite(std::string_view utf8) {
  if (!WriteAll(STDOUT_FILENO, utf8)) outputFailed = true;
}

// A standard error that cannot be written has nobody to tell.
void TerminalWriteError(std::string_view utf8) { WriteAll(STDERR_FILENO, utf8); }

bool TerminalOutputFailed() { return outputFailed; }

bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  length = 0;
  std::size_t lineBytes = 0;
  bool readAnything = false;
  for (;;) {
    if (inputStart == inputEnd && !FillInput()) {
      // The end of input; a last line without its end counts, unless it was too long.
      if (droppingLongLine) {
        droppingLongLine = false;
        length = 0;
        return false;
      }
      if (!readAnything) return false;
      break;
    }
    readAnything = true;
    const char* start = input + inputStart;
    const std::size_t available = inputEnd - inputStart;
    const char* lineEnd = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t bytes =
        lineEnd != nullptr ? static_cast<std::size_t>(lineEnd - start) : available;
    if (!droppingLongLine && length < capacity) {
      const std::size_t kept = bytes < capacity - length ? bytes : capacity - length;
      std::memcpy(out + length, start, kept);
      length += kept;
    }
    lineBytes += bytes;
    inputStart += lineEnd != nullptr ? bytes + 1 : bytes;
    if (lineEnd != nullptr) {
      if (!droppingLongLine) break;
      // The end of a line that was already answered as too long: the next one counts.
      droppingLongLine = false;
      length = 0;
      lineBytes = 0;
      readAnything = false;
      continue;
    }
    if (!droppingLongLine && lineBytes > kLongestTerminalLine) {
      droppingLongLine = true;
      length = 0;
      return true;
    }
  }
  if (length > 0 && out[length - 1] == '\r') --length;
  return true;
}

// The link's words, one line on standard output: ASCII, so code page 437 and UTF-8 agree.
void PlatformShareMoment(std::string_view words) {
  TerminalWrite(words);
  TerminalWrite("\n");
}
