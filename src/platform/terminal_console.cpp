// The real terminal: standard input and output through POSIX calls.
#include <unistd.h>

#include <cerrno>

#include "screen/backend.h"

namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a closed terminal: the text has nowhere to go
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

bool TerminalIsInteractive() { return isatty(STDOUT_FILENO) == 1; }

void TerminalWrite(std::string_view utf8) { WriteAll(STDOUT_FILENO, utf8); }
void TerminalWriteError(std::string_view utf8) { WriteAll(STDERR_FILENO, utf8); }

bool TerminalReadLine(char* out, std::size_t capacity, std::size_t& length) {
  length = 0;
  bool readAnything = false;
  for (;;) {
    char c;
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return readAnything;  // end of input; a last line without its end counts
    readAnything = true;
    if (c == '\n') break;
    if (length < capacity) out[length++] = c;
  }
  if (length > 0 && out[length - 1] == '\r') --length;
  return true;
}
