// The tables as downloads, numbered on while the page is open (umlaufwerk-0001.csv, as
// the screenshots are). A file written piece by piece gathers in a buffer of fixed size,
// which becomes the download when it ends: the page holds at most that much.
#include <cstdio>

#include "platform/web/web_page.h"
#include "screen/backend.h"

namespace {

int filesSaved = 0;

// A file written piece by piece: its name and the buffer it gathers in.
struct OpenFile {
  bool open = false;
  FileName name;
  char* bytes;
  std::size_t capacity;
  std::size_t length = 0;
};

// Some 40000 rows of a recording of a body, 11 minutes at 60 steps a second.
char tableBuffer[4 * 1024 * 1024];
// A recording of the picture stops by itself before its file is this large.
char animationBuffer[8 * 1024 * 1024];
OpenFile openFiles[2] = {{.bytes = tableBuffer, .capacity = sizeof tableBuffer},
                         {.bytes = animationBuffer, .capacity = sizeof animationBuffer}};

OpenFile& FileOf(FileSlot slot) { return openFiles[static_cast<int>(slot)]; }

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

bool PlatformBeginFile(std::string_view extension, FileName& name, FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (file.open || !NextName(extension, name)) return false;
  file.open = true;
  file.length = 0;
  file.name = name;
  if (slot == FileSlot::kTable) UmlaufwerkWebShowBodyRecording(true);
  return true;
}

FileAppend PlatformAppendToFile(std::string_view bytes, FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (!file.open) return FileAppend::kFailed;
  if (bytes.size() > file.capacity - file.length) return FileAppend::kFull;
  for (const char c : bytes) file.bytes[file.length++] = c;
  return FileAppend::kWritten;
}

// The download takes what the buffer holds, whole pieces only.
bool PlatformEndFile(FileSlot slot) {
  OpenFile& file = FileOf(slot);
  if (!file.open) return true;
  file.open = false;
  if (slot == FileSlot::kTable) UmlaufwerkWebShowBodyRecording(false);
  UmlaufwerkWebSaveFile(file.name.chars, file.bytes, static_cast<int>(file.length));
  return true;
}

// The page names no files: a picture dropped on it is read by the page itself.
bool PlatformReadFileStart(std::string_view, char*, std::size_t, std::size_t& length) {
  length = 0;
  return false;
}
