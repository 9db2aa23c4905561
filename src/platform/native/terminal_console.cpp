// The real terminal: standard input and output through POSIX calls.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/native/terminal_output.h"
#include "screen/backend.h"

namespace {

bool outputFailed = false;
bool outputDropped = false;  // a run of dropped text began since TerminalOutputDropped asked
bool dropping = false;       // standard output's text was dropped, and the reader lags still

// Standard output or error as the program writes it: never waiting for a reader. A write
// goes out only as far as the descriptor takes it now (poll, then pieces of at most
// PIPE_BUF, which a pipe with room takes whole); the rest waits in pending and goes out
// before anything newer, at the next write or pass. What does not fit there is dropped. A
// descriptor that fails for good (a closed pipe: EPIPE, SIGPIPE being ignored; a hung-up
// terminal: EIO; a full disk) is dead: nothing is written to it again.
struct Channel {
  int fd;
  bool dead = false;
  std::size_t pendingLength = 0;
  char pending[kTerminalPendingBytes] = {};
};

Channel standardOutput{STDOUT_FILENO};
Channel standardError{STDERR_FILENO};

enum class Sent { kAll, kSome, kFailed };

// Writes what fd takes without waiting longer than waitMs; bytes keeps what is left.
Sent SendNow(int fd, std::string_view& bytes, int waitMs) {
  while (!bytes.empty()) {
    pollfd p{fd, POLLOUT, 0};
    const int ready = poll(&p, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || (p.revents & POLLNVAL) != 0) return Sent::kFailed;
    if (ready == 0) return Sent::kSome;
    // POLLERR and POLLHUP too: the write then says what became of the descriptor.
    const std::size_t piece = bytes.size() < PIPE_BUF ? bytes.size() : PIPE_BUF;
    const ssize_t n = write(fd, bytes.data(), piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Sent::kSome;
    if (n <= 0) return Sent::kFailed;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return Sent::kAll;
}

// The pending bytes, as far as the descriptor takes them within waitMs; false when the
// channel is dead.
bool Drain(Channel& channel, int waitMs) {
  if (channel.dead) return false;
  std::string_view rest(channel.pending, channel.pendingLength);
  if (rest.empty()) return true;
  if (SendNow(channel.fd, rest, waitMs) == Sent::kFailed) {
    channel.dead = true;
    channel.pendingLength = 0;
    return false;
  }
  std::memmove(channel.pending, rest.data(), rest.size());
  channel.pendingLength = rest.size();
  // The reader has caught up: a run of dropped text is over.
  if (rest.empty() && channel.fd == STDOUT_FILENO) dropping = false;
  return true;
}

// False when the bytes are lost: the channel is dead, or its pending bytes are full.
bool Send(Channel& channel, std::string_view bytes) {
  if (!Drain(channel, 0)) return false;
  if (channel.pendingLength == 0 && SendNow(channel.fd, bytes, 0) == Sent::kFailed) {
    channel.dead = true;
    return false;
  }
  if (channel.pendingLength == 0 && bytes.empty()) return true;
  if (bytes.size() > sizeof channel.pending - channel.pendingLength) {
    // Said once until the reader has caught up (Drain), however the lines' lengths vary.
    if (channel.fd == STDOUT_FILENO) {
      outputDropped = outputDropped || !dropping;
      dropping = true;
    }
    return false;
  }
  std::memcpy(channel.pending + channel.pendingLength, bytes.data(), bytes.size());
  channel.pendingLength += bytes.size();
  return true;
}

// Standard input, read in blocks: the bytes after the line handed out wait here.
char input[16 * 1024];
std::size_t inputStart = 0;
std::size_t inputEnd = 0;
bool droppingLongLine = false;  // the rest of a line that ran past kLongestTerminalLine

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
//
// No signal about output ends the program: a reader that went away (SIGPIPE), a file that
// reached its size limit (SIGXFSZ) and a terminal that was closed (SIGHUP) make writes
// fail instead, which the program says and survives. The window stays open after its
// terminal is gone, and the user ends the program there.
void PlatformStartProcess() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  signal(SIGHUP, SIG_IGN);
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
  if (!Send(standardOutput, utf8)) outputFailed = true;
}

// A standard error that cannot be written has nobody to tell.
void TerminalWriteError(std::string_view utf8) { Send(standardError, utf8); }

void FlushTerminalOutput() {
  if (standardOutput.pendingLength > 0 && !Drain(standardOutput, 0)) outputFailed = true;
  if (standardError.pendingLength > 0) Drain(standardError, 0);
}

// At the end the reader gets a moment for what waits; what it does not take is lost.
bool TerminalOutputFailed() {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kTerminalLastWaitMs);
  for (Channel* channel : {&standardOutput, &standardError}) {
    while (channel->pendingLength > 0 && !channel->dead) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      Drain(*channel, static_cast<int>(left.count()));
    }
  }
  if (standardOutput.dead || standardOutput.pendingLength > 0) outputFailed = true;
  return outputFailed;
}

bool TerminalOutputDropped() {
  const bool dropped = outputDropped;
  outputDropped = false;
  return dropped;
}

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
// Written in one piece, so that a line dropped for want of a reader goes whole.
void PlatformShareMoment(std::string_view words) {
  char line[1024];
  if (words.size() >= sizeof line) {
    TerminalWrite(words);
    TerminalWrite("\n");
    return;
  }
  std::memcpy(line, words.data(), words.size());
  line[words.size()] = '\n';
  TerminalWrite(std::string_view(line, words.size() + 1));
}
