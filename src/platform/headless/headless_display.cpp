// The headless window: the framebuffer is the picture, presenting only counts, and a
// wait for a key that no test scripted acts as a closed window.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "platform/window_title.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "texts/catalogue.h"

namespace {
bool windowOpen = false;
int presentCount = 0;
int timedWaits = 0;  // waits with a time limit, for a step's time
int stepsAWake = 1;
bool inputExhausted = false;
bool displayMissing = false;
bool showsPaused = false;
bool showsRecording = false;
MomentWordsSource momentWords = nullptr;       // told at start, kept over resets like the program's
PictureMomentReader pictureMoments = nullptr;  // likewise
std::string_view title;                        // as the window would show it
ProgramMode shownMode;
std::deque<std::function<void()>> whileWaiting;  // one a wait for an event
HeadlessTextListener textListener;
}  // namespace

bool PlatformDisplayReady() {
  if (!displayMissing) return true;
  TerminalWriteError(std::string(Say(TextName::kErrorNoWindow))
                         .append(Say(TextName::kErrorNoDisplay))
                         .append("\n"));
  return false;
}

void PlatformOpenWindow() { windowOpen = true; }
void PlatformCloseWindow() { windowOpen = false; }

void PlatformPresent() {
  DirtyRect rects[kTileRows * kTileColumns];
  TakeDirtyRects(rects);
  ++presentCount;
}

int PlatformStepsAWake(int /*stepsPerSecond*/) { return stepsAWake; }

void PlatformShowPaused(bool paused) {
  showsPaused = paused;
  title = Say(WindowTitle(showsPaused, showsRecording));
}

void PlatformShowRecording(bool recording) {
  showsRecording = recording;
  title = Say(WindowTitle(showsPaused, showsRecording));
}

bool HeadlessShowsRecording() { return showsRecording; }

void PlatformTellMomentWords(MomentWordsSource words) { momentWords = words; }
void PlatformTellPictureMoments(PictureMomentReader reader) { pictureMoments = reader; }
void PlatformTellStartWordCheck(StartWordCheck) {}

std::string HeadlessPictureMoment(std::string_view bytes) {
  if (pictureMoments == nullptr) return {};
  char words[1024];
  return std::string(words, pictureMoments(bytes, words, sizeof words));
}

std::string HeadlessMomentWords() {
  if (momentWords == nullptr) return {};
  char words[1024];
  return std::string(words, momentWords(words, sizeof words));
}

// As in the window.
std::string_view PlatformScreenshotKey() { return "F12"; }

void PlatformShowInputMode(const ProgramMode& now) { shownMode = now; }

// No touch bar, and the keyboard is the program's alone.
void PlatformOfferTouchButton(const TouchButton&, ModeSet) {}
void PlatformShowTouchSwitch(std::string_view, bool) {}
void PlatformClaimKey(uint16_t) {}

void PlatformTextDrawn(int16_t x, int16_t y, uint8_t colour, std::string_view cp437) {
  if (textListener) textListener(x, y, colour, cp437);
}

void PlatformPumpEvents(int32_t timeoutMs) {
  if (timeoutMs > 0) ++timedWaits;
  if (timeoutMs < 0 && !whileWaiting.empty()) {
    // What the user does while the program sleeps on its events.
    const std::function<void()> action = std::move(whileWaiting.front());
    whileWaiting.pop_front();
    action();
    return;
  }
  if (timeoutMs < 0) {
    // Nothing more will ever arrive: end the program as a closed window would.
    inputExhausted = true;
    PostInput(QuitInput());
  }
}

bool HeadlessWindowOpen() { return windowOpen; }
int HeadlessPresentCount() { return presentCount; }
int HeadlessTimedWaits() { return timedWaits; }
void HeadlessSetStepsAWake(int steps) { stepsAWake = steps; }
bool HeadlessInputExhausted() { return inputExhausted; }
bool HeadlessShowsPaused() { return showsPaused; }
std::string_view HeadlessWindowTitle() { return title; }

ProgramMode HeadlessShownInputMode() { return shownMode; }
void HeadlessWhenWaiting(std::function<void()> action) {
  whileWaiting.push_back(std::move(action));
}

void HeadlessResetDisplay() {
  windowOpen = false;
  presentCount = 0;
  timedWaits = 0;
  stepsAWake = 1;
  inputExhausted = false;
  displayMissing = false;
  showsPaused = false;
  showsRecording = false;
  title = {};
  shownMode = ProgramMode{};
  whileWaiting.clear();
  textListener = nullptr;
}

void HeadlessWhenTextDrawn(HeadlessTextListener listener) { textListener = std::move(listener); }

void HeadlessSetDisplayMissing(bool missing) { displayMissing = missing; }
