// The tables the program writes, kept in memory for the tests, numbered as the native
// backend numbers its files.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace {

std::vector<HeadlessFile> files;
bool filesFail = false;
// Per slot the file written piece by piece, by its place in files; -1: none.
int openFiles[2] = {-1, -1};
bool fileFailed[2] = {};  // that file's writes failed
bool writesFail = false;  // the appends and the end of a file fail, as on a full disk
std::size_t fileCapacity = 1 << 20;
std::map<std::string, std::string, std::less<>> readable;  // HeadlessSetReadableFile

void Name(std::string_view extension, FileName& name) {
  const int length = std::snprintf(name.chars, sizeof name.chars, "umlaufwerk-%04d.%.*s",
                                   static_cast<int>(files.size() + 1),
                                   static_cast<int>(extension.size()), extension.data());
  name.length = length > 0 ? static_cast<std::size_t>(length) : 0;
}

int Slot(FileSlot slot) { return static_cast<int>(slot); }

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  if (filesFail) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string(bytes)});
  return true;
}

bool PlatformBeginFile(std::string_view extension, FileName& name, FileSlot slot) {
  if (filesFail || openFiles[Slot(slot)] >= 0) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string()});
  // Room for the whole file now, so that appending to it allocates nothing.
  files.back().bytes.reserve(fileCapacity);
  openFiles[Slot(slot)] = static_cast<int>(files.size()) - 1;
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes, FileSlot slot) {
  const int open = openFiles[Slot(slot)];
  if (open < 0 || fileFailed[Slot(slot)]) return FileAppend::kFailed;
  if (writesFail) {
    fileFailed[Slot(slot)] = true;
    return FileAppend::kFailed;
  }
  std::string& file = files[static_cast<std::size_t>(open)].bytes;
  if (bytes.size() > fileCapacity - file.size()) return FileAppend::kFull;
  file.append(bytes);
  return FileAppend::kWritten;
}

bool PlatformEndFile(FileSlot slot) {
  const int open = openFiles[Slot(slot)];
  if (open < 0) return true;
  openFiles[Slot(slot)] = -1;
  const bool kept = !fileFailed[Slot(slot)] && !writesFail;
  fileFailed[Slot(slot)] = false;
  if (!kept && files[static_cast<std::size_t>(open)].bytes.empty()) {
    files.erase(files.begin() + open);
    for (int& other : openFiles) {
      if (other > open) --other;
    }
  }
  return kept;
}

bool PlatformReadFileStart(std::string_view path, char* out, std::size_t capacity,
                           std::size_t& length) {
  length = 0;
  const auto file = readable.find(path);
  if (file == readable.end()) return false;
  length = file->second.copy(out, capacity);
  return true;
}

const std::vector<HeadlessFile>& HeadlessFiles() { return files; }
bool HeadlessFileOpen(FileSlot slot) { return openFiles[Slot(slot)] >= 0; }
void HeadlessSetFilesFail(bool fail) { filesFail = fail; }
void HeadlessSetFileCapacity(std::size_t bytes) { fileCapacity = bytes; }
void HeadlessSetFileWritesFail(bool fail) { writesFail = fail; }
void HeadlessSetReadableFile(std::string_view path, std::string_view bytes) {
  readable[std::string(path)] = std::string(bytes);
}

void HeadlessResetFiles() {
  files.clear();
  filesFail = false;
  openFiles[0] = openFiles[1] = -1;
  fileFailed[0] = fileFailed[1] = false;
  writesFail = false;
  fileCapacity = 1 << 20;
  readable.clear();
}
