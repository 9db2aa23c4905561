// The headless window: the framebuffer is the picture, presenting only counts, and a
// wait for a key that no test scripted acts as a closed window.
#include "platform/headless.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/keyboard.h"

namespace {
bool windowOpen = false;
int presentCount = 0;
bool inputExhausted = false;
bool displayMissing = false;
}  // namespace

bool PlatformDisplayReady() {
  if (!displayMissing) return true;
  TerminalWriteError("umlaufwerk: Kein Grafikfenster möglich: kein Bildschirm\n");
  return false;
}

void PlatformOpenWindow() { windowOpen = true; }
void PlatformCloseWindow() { windowOpen = false; }

void PlatformPresent() {
  DirtyRect rects[kTileRows * kTileColumns];
  TakeDirtyRects(rects);
  ++presentCount;
}

void PlatformPumpEvents(int32_t timeoutMs) {
  if (timeoutMs < 0) {
    // Nothing more will ever arrive: end the program as a closed window would.
    inputExhausted = true;
    PostQuit();
  }
}

bool HeadlessWindowOpen() { return windowOpen; }
int HeadlessPresentCount() { return presentCount; }
bool HeadlessInputExhausted() { return inputExhausted; }

void HeadlessResetDisplay() {
  windowOpen = false;
  presentCount = 0;
  inputExhausted = false;
  displayMissing = false;
}

void HeadlessSetDisplayMissing(bool missing) { displayMissing = missing; }
