// The tables and recordings as files in the current folder, beside the screenshots:
// umlaufwerk-0001.csv, the first free number, never overwriting. A file written piece by
// piece stays open and takes each piece with one write of its own: a recording is in the
// file row by row (or frame by frame), when the process is killed too, and a write the
// system refuses (a full disk, a file-size limit: SIGXFSZ is ignored, PlatformStartProcess)
// is known at its piece, which is then cut off again so that the file keeps whole pieces.
#include <fcntl.h>
#include <sys/stat.h>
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

// A file written piece by piece, one a slot.
struct OpenFile {
  int fd = -1;
  off_t wholeBytes = 0;  // its length up to the end of its last whole piece
  bool failed = false;   // a piece was refused: the file takes no more
  FileName name;         // its name, to remove it when nothing whole went in
};
OpenFile openFiles[2];

OpenFile& FileOf(FileSlot slot) { return openFiles[static_cast<int>(slot)]; }

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  const int fd = CreateNumberedFile(extension, name);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  if (close(fd) == 0 && written) return true;
  unlink(name.chars);  // no half-written table under the name
  return false;
}

bool PlatformBeginFile(std::string_view extension, FileName& name, FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (file.fd >= 0) return false;
  file.fd = CreateNumberedFile(extension, name);
  if (file.fd < 0) return false;
  file.name = name;
  file.wholeBytes = 0;
  file.failed = false;
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes, FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (file.fd < 0 || file.failed) return FileAppend::kFailed;
  if (WriteAll(file.fd, bytes)) {
    file.wholeBytes += static_cast<off_t>(bytes.size());
    return FileAppend::kWritten;
  }
  // What part of the piece went in before the refusal goes again.
  file.failed = true;
  while (ftruncate(file.fd, file.wholeBytes) != 0 && errno == EINTR) {
  }
  return FileAppend::kFailed;
}

bool PlatformEndFile(FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (file.fd < 0) return true;
  const bool closed = close(file.fd) == 0;
  file.fd = -1;
  const bool kept = closed && !file.failed;
  if (!kept && file.wholeBytes == 0) unlink(file.name.chars);  // nothing in it to keep
  file.failed = false;
  return kept;
}

bool PlatformReadFileStart(std::string_view path, char* out, std::size_t capacity,
                           std::size_t& length) {
  length = 0;
  char name[4096];
  if (path.size() >= sizeof name) return false;
  path.copy(name, path.size());
  name[path.size()] = '\0';
  // O_NONBLOCK: a name that is a pipe or a device must not hold the start.
  const int fd = open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  while (ok && length < capacity) {
    const ssize_t got = read(fd, out + length, capacity - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    length += static_cast<std::size_t>(got);
  }
  close(fd);
  return ok;
}
