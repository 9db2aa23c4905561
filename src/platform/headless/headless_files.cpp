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
  fileOpen = true;
  return true;
}

bool PlatformAppendToFile(std::string_view bytes) {
  if (!fileOpen) return false;
  std::string& file = files.back().bytes;
  if (bytes.size() > fileCapacity - file.size()) return false;
  file.append(bytes);
  return true;
}

void PlatformEndFile() { fileOpen = false; }

const std::vector<HeadlessFile>& HeadlessFiles() { return files; }
bool HeadlessFileOpen() { return fileOpen; }
void HeadlessSetFilesFail(bool fail) { filesFail = fail; }
void HeadlessSetFileCapacity(std::size_t bytes) { fileCapacity = bytes; }

void HeadlessResetFiles() {
  files.clear();
  filesFail = false;
  fileOpen = false;
  fileCapacity = 1 << 20;
}
