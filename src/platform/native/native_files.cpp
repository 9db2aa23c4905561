// The tables as files in the current folder, beside the screenshots: umlaufwerk-0001.csv,
// the first free number, never overwriting. A file written piece by piece stays open and
// takes each piece with one write of its own: a recording is in the file row by row, when
// the process is killed too, and a write the system refuses (a full disk, a file-size
// limit: SIGXFSZ is ignored, PlatformStartProcess) is known at its row, which is then cut
// off again so that the file keeps whole rows.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "screen/backend.h"

namespace {

constexpr int kLastNumber = 9999;

// Creates the next free umlaufwerk-NNNN.<extension>; -1 when none can be made.
int CreateNumberedFile(std::string_view extension, FileName& name) {
  for (int number = 1; number <= kLastNumber; ++number) {
    const int length = std::snprintf(name.chars, sizeof name.chars, "umlaufwerk-%04d.%.*s", number,
                                     static_cast<int>(extension.size()), extension.data());
    if (length <= 0 || length >= static_cast<int>(sizeof name.chars)) return -1;
    name.length = static_cast<std::size_t>(length);
    const int fd = open(name.chars, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int openFd = -1;          // the file written piece by piece
off_t wholeBytes = 0;     // its length up to the end of its last whole piece
bool openFailed = false;  // a piece was refused: the file takes no more
FileName openName;        // its name, to remove it when nothing whole went in

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  const int fd = CreateNumberedFile(extension, name);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  if (close(fd) == 0 && written) return true;
  unlink(name.chars);  // no half-written table under the name
  return false;
}

bool PlatformBeginFile(std::string_view extension, FileName& name) {
  if (openFd >= 0) return false;
  openFd = CreateNumberedFile(extension, name);
  if (openFd < 0) return false;
  openName = name;
  wholeBytes = 0;
  openFailed = false;
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes) {
  if (openFd < 0 || openFailed) return FileAppend::kFailed;
  if (WriteAll(openFd, bytes)) {
    wholeBytes += static_cast<off_t>(bytes.size());
    return FileAppend::kWritten;
  }
  // What part of the piece went in before the refusal goes again.
  openFailed = true;
  while (ftruncate(openFd, wholeBytes) != 0 && errno == EINTR) {
  }
  return FileAppend::kFailed;
}

bool PlatformEndFile() {
  if (openFd < 0) return true;
  const bool closed = close(openFd) == 0;
  openFd = -1;
  const bool kept = closed && !openFailed;
  if (!kept && wholeBytes == 0) unlink(openName.chars);  // nothing in it to keep
  openFailed = false;
  return kept;
}
