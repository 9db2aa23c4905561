// The tables as downloads, numbered on while the page is open (umlaufwerk-0001.csv, as
// the screenshots are). A file written piece by piece gathers in a buffer of fixed size,
// which becomes the download when it ends: the page holds at most that much.
#include <cstdio>

#include "platform/web/web_page.h"
#include "screen/backend.h"

namespace {

int filesSaved = 0;
bool fileOpen = false;
FileName openName;
// Some 40000 rows of a recording, 11 minutes at 60 steps a second.
char fileBuffer[4 * 1024 * 1024];
std::size_t fileLength = 0;

bool NextName(std::string_view extension, FileName& name) {
  const int length =
      std::snprintf(name.chars, sizeof name.chars, "umlaufwerk-%04d.%.*s", filesSaved + 1,
                    static_cast<int>(extension.size()), extension.data());
  if (length <= 0 || length >= static_cast<int>(sizeof name.chars)) return false;
  name.length = static_cast<std::size_t>(length);
  ++filesSaved;
  return true;
}

}  // namespace

bool PlatformSaveFile(std::string_view extension, std::string_view bytes, FileName& name) {
  if (!NextName(extension, name)) return false;
  UmlaufwerkWebSaveFile(name.chars, bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

bool PlatformBeginFile(std::string_view extension, FileName& name) {
  if (fileOpen || !NextName(extension, name)) return false;
  fileOpen = true;
  fileLength = 0;
  openName = name;
  UmlaufwerkWebShowRecording(true);
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes) {
  if (!fileOpen) return FileAppend::kFailed;
  if (bytes.size() > sizeof fileBuffer - fileLength) return FileAppend::kFull;
  for (const char c : bytes) fileBuffer[fileLength++] = c;
  return FileAppend::kWritten;
}

// The download takes what the buffer holds, whole rows only.
bool PlatformEndFile() {
  if (!fileOpen) return true;
  fileOpen = false;
  UmlaufwerkWebShowRecording(false);
  UmlaufwerkWebSaveFile(openName.chars, fileBuffer, static_cast<int>(fileLength));
  return true;
}
