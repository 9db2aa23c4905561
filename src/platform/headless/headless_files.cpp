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
constexpr int kSlots = 2;
int openFiles[kSlots] = {-1, -1};  // per slot the index in files of its open file; -1: none
std::size_t fileCapacity = 1 << 20;
std::map<std::string, std::string, std::less<>> readable;  // HeadlessSetReadableFile

void Name(std::string_view extension, FileName& name) {
  const int length = std::snprintf(name.chars, sizeof name.chars, "umlaufwerk-%04d.%.*s",
                                   static_cast<int>(files.size() + 1),
                                   static_cast<int>(extension.size()), extension.data());
  name.length = length > 0 ? static_cast<std::size_t>(length) : 0;
}

int& OpenFile(FileSlot slot) { return openFiles[static_cast<int>(slot)]; }

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  if (filesFail) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string()});
  files.back().bytes = bytes;
  return true;
}

bool PlatformBeginFile(std::string_view extension, FileName& name, FileSlot slot) {
  if (filesFail || OpenFile(slot) >= 0) return false;
  Name(extension, name);
  files.push_back({std::string(name.View()), std::string()});
  // Room for the whole file now, so that appending to it allocates nothing.
  files.back().bytes.reserve(fileCapacity);
  OpenFile(slot) = static_cast<int>(files.size()) - 1;
  return true;
}

bool PlatformAppendToFile(std::string_view bytes, FileSlot slot) {
  if (OpenFile(slot) < 0) return false;
  std::string& file = files[static_cast<std::size_t>(OpenFile(slot))].bytes;
  if (bytes.size() > fileCapacity - file.size()) return false;
  file.append(bytes);
  return true;
}

bool PlatformFlushFile(FileSlot slot) { return OpenFile(slot) >= 0 && !filesFail; }

void PlatformEndFile(FileSlot slot) { OpenFile(slot) = -1; }

bool PlatformReadFileStart(std::string_view path, char* out, std::size_t capacity,
                           std::size_t& length) {
  length = 0;
  const auto file = readable.find(path);
  if (file == readable.end()) return false;
  length = file->second.copy(out, capacity);
  return true;
}

const std::vector<HeadlessFile>& HeadlessFiles() { return files; }
bool HeadlessFileOpen(FileSlot slot) { return OpenFile(slot) >= 0; }
void HeadlessSetFilesFail(bool fail) { filesFail = fail; }
void HeadlessSetFileCapacity(std::size_t bytes) { fileCapacity = bytes; }
void HeadlessSetReadableFile(std::string_view path, std::string_view bytes) {
  readable[std::string(path)] = std::string(bytes);
}

void HeadlessResetFiles() {
  files.clear();
  filesFail = false;
  openFiles[0] = openFiles[1] = -1;
  fileCapacity = 1 << 20;
  readable.clear();
}
