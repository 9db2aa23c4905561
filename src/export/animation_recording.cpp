#include "export/animation_recording.h"

#include <algorithm>
#include <cstring>

#include "export/export_state.h"
#include "export/file_lines.h"
#include "export/gif_writer.h"
#include "export/picture_words.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/program_mode.h"
#include "view/screen_layout.h"

namespace {

constexpr int kShortestDelay = 2;  // hundredths: viewers show a frame of 0 or 1 for 10
constexpr uint8_t kUnchanged = 0xFF;

// The picture as the file shows it after its frames so far, the frame being made, and its
// bytes: a frame's LZW codes take at most 12 bits a pixel, with a byte of block length
// for every 255.
uint8_t recorded[kScreenHeight][kScreenWidth];
uint8_t framePixels[kScreenHeight * kScreenWidth];
uint8_t frameBytes[kScreenHeight * kScreenWidth * 2];

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // the pixels inside, both ends included
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

int RegionWidth() { return animation.sceneOnly ? kSceneRight + 1 : kScreenWidth; }

// Hundredths of a second from the start of the recording to the picture of step.
int64_t CentisecondOf(int64_t step) {
  if (animation.framesPerSecond <= 0) return kShortestDelay * step;
  return step * 100 / animation.framesPerSecond;
}

// Faster than a frame each kShortestDelay, a step's changes wait for the next frame due.
bool FrameDue(int64_t step) {
  return CentisecondOf(step) - CentisecondOf(animation.frameStep) >= kShortestDelay;
}

// Until the picture of the next frame due after step.
int DelayAfter(int64_t step) {
  int64_t next = step + 1;
  while (CentisecondOf(next) - CentisecondOf(step) < kShortestDelay) ++next;
  return static_cast<int>(std::min<int64_t>(CentisecondOf(next) - CentisecondOf(step), 0xFFFF));
}

// The rectangle around every pixel of the region that differs from the recorded picture:
// only the tiles marked since the last frame can.
Box ChangedBox() {
  uint64_t tiles[kTileRows];
  TakeChangedTiles(tiles);
  Box box{kScreenWidth, kScreenHeight, -1, -1};
  const int width = RegionWidth();
  for (int row = 0; row < kTileRows; ++row) {
    uint64_t bits = tiles[row];
    for (int column = 0; bits != 0; ++column, bits >>= 1) {
      const int x0 = column * kTileSize;
      if ((bits & 1) == 0) continue;
      if (x0 >= width) break;
      const int span = std::min(kTileSize, width - x0);
      for (int y = row * kTileSize; y < (row + 1) * kTileSize; ++y) {
        const uint8_t* now = &framebuffer[y][x0];
        const uint8_t* was = &recorded[y][x0];
        if (std::memcmp(now, was, static_cast<std::size_t>(span)) == 0) continue;
        int first = 0;
        while (now[first] == was[first]) ++first;
        int last = span - 1;
        while (now[last] == was[last]) --last;
        box.left = std::min(box.left, x0 + first);
        box.right = std::max(box.right, x0 + last);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

// The frame's pixels: within the box what changed, every other pixel the transparent
// index, one that no changed pixel has (with all 16 among them, every pixel as it is).
// The recorded picture takes the changes.
int FramePixels(const Box& box, bool everyPixel) {
  unsigned used = 0;
  uint8_t* out = framePixels;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const uint8_t now = framebuffer[y][x] & 15;
      const bool changed = everyPixel || now != recorded[y][x];
      *out++ = changed ? now : kUnchanged;
      if (changed) used |= 1U << now;
      recorded[y][x] = now;
    }
  }
  int transparent = 15;
  while (transparent >= 0 && (used >> transparent & 1U) != 0) --transparent;
  if (everyPixel) transparent = -1;
  out = framePixels;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x, ++out) {
      if (*out == kUnchanged)
        *out = transparent >= 0 ? static_cast<uint8_t>(transparent) : recorded[y][x];
    }
  }
  return transparent;
}

// The frame of the box's pixels, shown for delay hundredths: the first one whole.
void PutFrame(GifBytes& out, Box box, bool first, int delay) {
  if (box.Empty()) box = Box{0, 0, 0, 0};  // nothing changed: one transparent pixel
  const int transparent = FramePixels(box, first);
  PutGifImage(out, GifImage{.x = box.left,
                            .y = box.top,
                            .width = box.Width(),
                            .height = box.Height(),
                            .pixels = framePixels,
                            .stride = box.Width(),
                            .delay = delay,
                            .transparent = transparent});
}

// Ends the file and the recording with the line; a file that could not be kept as written
// is said as a write failure.
void StopAnimation(TextName line) {
  const bool kept = PlatformEndFile(FileSlot::kAnimation);
  PlatformShowRecording(false);
  const FileName file = animation.file;
  animation = AnimationState{};
  SayFileLine(kept ? line : TextName::kAnimationWriteFailed, file);
}

FileAppend SendEnd() {
  GifBytes end{frameBytes, sizeof frameBytes};
  PutGifEnd(end);
  return PlatformAppendToFile(end.Written(), FileSlot::kAnimation);
}

// Sends the bytes to the file, whole; false when they would pass the size limit (room is
// left for the end, which the file then gets) or when the file takes no more: either way
// the recording ends with the frames before, and says so.
bool Send(const GifBytes& out) {
  if (out.full || animation.bytes + static_cast<int64_t>(out.length) + 1 > kMostAnimationBytes) {
    SendEnd();
    StopAnimation(TextName::kAnimationFull);
    return false;
  }
  const FileAppend appended = PlatformAppendToFile(out.Written(), FileSlot::kAnimation);
  if (appended != FileAppend::kWritten) {
    StopAnimation(appended == FileAppend::kFull ? TextName::kAnimationFull
                                                : TextName::kAnimationWriteFailed);
    return false;
  }
  animation.bytes += static_cast<int64_t>(out.length);
  return true;
}

bool SendFrame(const Box& box, bool first, int delay) {
  GifBytes out{frameBytes, sizeof frameBytes};
  PutFrame(out, box, first, delay);
  if (!Send(out)) return false;
  ++animation.frames;
  return true;
}

void BeginAnimation(bool sceneOnly, std::string_view words, int16_t framesPerSecond) {
  FileName file;
  if (!PlatformBeginFile("gif", file, FileSlot::kAnimation)) {
    SayFileFailed();
    return;
  }
  animation = AnimationState{.recording = true,
                             .sceneOnly = sceneOnly && mode.activity != Activity::kDemo,
                             .file = file,
                             .framesPerSecond = framesPerSecond};
  GifBytes start{frameBytes, sizeof frameBytes};
  PutGifStart(start, RegionWidth(), kScreenHeight);
  char comment[512];
  PutGifComment(start, std::string_view(comment, PictureComment(words, comment, sizeof comment)));
  PlatformShowRecording(true);
  SayFileLine(TextName::kAnimationBegun, file);
  if (!Send(start)) return;
  uint64_t earlier[kTileRows];
  TakeChangedTiles(earlier);  // the first frame holds every pixel anyway
  SendFrame(Box{0, 0, RegionWidth() - 1, kScreenHeight - 1}, true, DelayAfter(0));
}

}  // namespace

void ToggleAnimation(bool sceneOnly, std::string_view words, int16_t framesPerSecond) {
  if (animation.recording) {
    EndAnimation();
  } else {
    BeginAnimation(sceneOnly, words, framesPerSecond);
  }
}

void RecordAnimationStep() {
  if (!animation.recording) return;
  const int64_t step = ++animation.steps;
  if (!FrameDue(step)) return;
  if (!SendFrame(ChangedBox(), false, DelayAfter(step))) return;
  animation.frameStep = step;
}

void EndAnimation() {
  if (!animation.recording) return;
  // The picture now, if it changed since the last frame: the file ends as the screen does.
  const Box last = ChangedBox();
  if (!last.Empty() && !SendFrame(last, false, kShortestDelay)) return;
  const FileAppend ended = SendEnd();
  StopAnimation(ended == FileAppend::kWritten ? TextName::kAnimationEnded
                : ended == FileAppend::kFull  ? TextName::kAnimationFull
                                              : TextName::kAnimationWriteFailed);
}
