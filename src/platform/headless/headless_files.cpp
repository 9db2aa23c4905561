// The tables the program writes, kept in memory for the tests, numbered as the native
// backend numbers its files.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace {

std::vector<HeadlessFile> files;
bool filesFail = false;
bool fileOpen = false;
std::size_t openIndex = 0;  // of the file written piece by piece, while a table may follow it
bool writesFail = false;    // the appends and the end of a file fail, as on a full disk
bool fileFailed = false;    // the open file's writes failed
std::size_t fileCapacity = 1 << 20;

void Name(std::string_view extension, FileName& name) {
  const int length = std::snprintf(name.chars, sizeof name.chars, "umlaufwerk-%04d.%.*s",
                                   static_cast<int>(files.size() + 1),
                                   static_cast<int>(extension.size()), extension.data());
  name.length = length > 0 ? static_cast<std::size_t>(length) : 0;
}

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  if (filesFail) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string(bytes)});
  return true;
}

bool PlatformBeginFile(std::string_view extension, FileName& name) {
  if (filesFail || fileOpen) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string()});
  // Room for the whole file now, so that appending to it allocates nothing.
  files.back().bytes.reserve(fileCapacity);
  openIndex = files.size() - 1;
  fileOpen = true;
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes) {
  if (!fileOpen || fileFailed) return FileAppend::kFailed;
  if (writesFail) {
    fileFailed = true;
    return FileAppend::kFailed;
  }
  std::string& file = files[openIndex].bytes;
  if (bytes.size() > fileCapacity - file.size()) return FileAppend::kFull;
  file.append(bytes);
  return FileAppend::kWritten;
}

bool PlatformEndFile() {
  if (!fileOpen) return true;
  fileOpen = false;
  const bool kept = !fileFailed && !writesFail;
  fileFailed = false;
  if (!kept && files[openIndex].bytes.empty()) {
    files.erase(files.begin() + static_cast<std::ptrdiff_t>(openIndex));
  }
  return kept;
}

const std::vector<HeadlessFile>& HeadlessFiles() { return files; }
bool HeadlessFileOpen() { return fileOpen; }
void HeadlessSetFilesFail(bool fail) { filesFail = fail; }
void HeadlessSetFileCapacity(std::size_t bytes) { fileCapacity = bytes; }
void HeadlessSetFileWritesFail(bool fail) { writesFail = fail; }

void HeadlessResetFiles() {
  files.clear();
  filesFail = false;
  fileOpen = false;
  writesFail = false;
  fileFailed = false;
  fileCapacity = 1 << 20;
}
