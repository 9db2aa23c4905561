#include "driver/picture_moments.h"

#include "driver/driver_state.h"
#include "driver/moment.h"
#include "driver/start_options.h"
#include "export/animation_recording.h"
#include "export/picture_words.h"
#include "screen/backend.h"

namespace {

// The start of a picture's file: its words come before its pixels.
constexpr std::size_t kPictureStartBytes = 64 * 1024;
char pictureStart[kPictureStartBytes];
// The words read from the pictures named at start, which the start options point into
// for as long as the program runs.
constexpr std::size_t kMostPictureWordBytes = 4096;
char pictureWords[kMostPictureWordBytes];
std::size_t pictureWordsUsed = 0;

std::size_t ScreenshotWords(char* out, std::size_t capacity) {
  return MomentWords().View().copy(out, capacity);
}

void SplitWords(std::string_view text, std::vector<std::string_view>& into) {
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    if (!word.empty()) into.push_back(word);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
}

// The words of the moment in a picture's bytes, when the program understands every one.
std::size_t ReadableMoment(std::string_view bytes, char* out, std::size_t capacity) {
  const std::size_t found = PictureWords(bytes, out, capacity);
  std::vector<std::string_view> words;
  SplitWords(std::string_view(out, found), words);
  if (words.empty() || !ParseStartOptions(words).badWords.View().empty()) return 0;
  return found;
}

// The words of the picture's moment, each understood; false when it has none such.
bool ReadPictureWords(std::string_view name, std::vector<std::string_view>& words) {
  std::size_t length = 0;
  if (!PlatformReadFileStart(name, pictureStart, sizeof pictureStart, length)) return false;
  char* const into = pictureWords + pictureWordsUsed;
  const std::size_t found = ReadableMoment(std::string_view(pictureStart, length), into,
                                           kMostPictureWordBytes - pictureWordsUsed);
  if (found == 0) return false;
  SplitWords(std::string_view(into, found), words);
  pictureWordsUsed += found;
  return true;
}

}  // namespace

void TogglePictureAnimation() {
  ToggleAnimation(false, MomentWords().View(), driver.framesPerSecond);
}

void ToggleSceneAnimation() { ToggleAnimation(true, MomentWords().View(), driver.framesPerSecond); }

void TellPictureMoments() {
  PlatformTellMomentWords(ScreenshotWords);
  PlatformTellPictureMoments(ReadableMoment);
}

void OpenNamedPictures(std::vector<std::string_view>& words, Text& unread) {
  std::vector<std::string_view> opened;
  for (const std::string_view word : words) {
    if (!NamesPicture(word)) {
      opened.push_back(word);
      continue;
    }
    std::vector<std::string_view> moment;
    if (ReadPictureWords(word, moment)) {
      opened.insert(opened.end(), moment.begin(), moment.end());
    } else {
      if (unread.length > 0) unread.Append(' ');
      unread.Append(Cp437(word));
    }
  }
  words = opened;
}
