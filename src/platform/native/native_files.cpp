// The tables as files in the current folder, beside the screenshots: umlaufwerk-0001.csv,
// the first free number, never overwriting. A file written piece by piece stays open and
// takes each piece into its stdio buffer, so that a step costs no system call and no
// allocation.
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

std::FILE* openFile = nullptr;  // the file written piece by piece
char openBuffer[64 * 1024];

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
  if (openFile != nullptr) return false;
  const int fd = CreateNumberedFile(extension, name);
  if (fd < 0) return false;
  openFile = fdopen(fd, "wb");
  if (openFile == nullptr) {
    close(fd);
    unlink(name.chars);
    return false;
  }
  std::setvbuf(openFile, openBuffer, _IOFBF, sizeof openBuffer);
  return true;
}

bool PlatformAppendToFile(std::string_view bytes) {
  if (openFile == nullptr) return false;
  return std::fwrite(bytes.data(), 1, bytes.size(), openFile) == bytes.size();
}

void PlatformEndFile() {
  if (openFile == nullptr) return;
  std::fclose(openFile);
  openFile = nullptr;
}
