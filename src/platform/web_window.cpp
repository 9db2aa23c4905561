// The browser's window: the framebuffer's dirty tiles go to the page's canvas as RGBA, and
// the page's key events become key codes. While the program waits, the module sleeps
// (Asyncify) and the browser draws and delivers events.
#include <emscripten/emscripten.h>

#include <cstring>

#include "platform/web_keymap.h"
#include "platform/web_page.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/keyboard.h"
#include "screen/palette.h"

namespace {

constexpr int kMaxDirtyRects = kTileRows * kTileColumns;
// A pass that never waits (no pace) still lets the browser draw and deliver keys.
constexpr double kLongestRunMs = 12;

bool canvasOpen = false;
char keyName[32];
uint8_t rgba[kScreenHeight][kScreenWidth][4];
uint8_t shown[kScreenHeight][kScreenWidth];  // the palette indices the canvas shows
DirtyRect dirtyRects[kMaxDirtyRects];
int16_t rectWords[kMaxDirtyRects][4];
double lastYield = 0;

void ConvertRect(const DirtyRect& rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* in = &framebuffer[y][rect.x];
    std::memcpy(&shown[y][rect.x], in, static_cast<std::size_t>(rect.width));
    uint8_t* out = rgba[y][rect.x];
    for (int x = 0; x < rect.width; ++x) {
      const uint8_t* colour = kPaletteRgb[in[x] & 15];
      *out++ = colour[0];
      *out++ = colour[1];
      *out++ = colour[2];
      *out++ = 0xFF;
    }
  }
}

}  // namespace

// Called by the page for every key press while the canvas is open, with the key's name in
// keyName. Returns what the page does with the event: 0 leaves it to the browser, 1 it was
// the program's, 2 take a screenshot, 3 toggle full screen.
extern "C" EMSCRIPTEN_KEEPALIVE int UmlaufwerkWebKeyDown(int shift, int ctrl, int alt, int meta) {
  keyName[sizeof keyName - 1] = '\0';
  const BrowserKeyEvent event{keyName, shift != 0, ctrl != 0, alt != 0, meta != 0};
  switch (ClassifyPageCommand(event)) {
    case PageCommand::Screenshot: return 2;
    case PageCommand::ToggleFullScreen: return 3;
    case PageCommand::None: break;
  }
  uint8_t codes[2];
  const int count = MapBrowserKey(event, codes);
  if (count == 1) PostKey(codes[0]);
  if (count == 2) PostExtendedKey(codes[1]);
  return count > 0 ? 1 : 0;
}

bool PlatformDisplayReady() { return true; }

void PlatformOpenWindow() {
  std::memset(keyName, 0, sizeof keyName);
  if (!UmlaufwerkWebOpenCanvas(keyName, sizeof keyName, &rgba[0][0][0], &shown[0][0])) {
    TerminalWriteError(
        "umlaufwerk: Kein Grafikfenster möglich: die Seite hat keine Zeichenfläche\n");
    emscripten_force_exit(1);
  }
  canvasOpen = true;
  MarkWholeScreenDirty();
  lastYield = emscripten_get_now();
}

void PlatformCloseWindow() {
  if (!canvasOpen) return;
  PlatformPresent();  // the canvas keeps the last picture
  canvasOpen = false;
  UmlaufwerkWebCloseCanvas();
}

void PlatformPresent() {
  const int count = TakeDirtyRects(dirtyRects);
  if (!canvasOpen || count == 0) return;
  for (int i = 0; i < count; ++i) {
    const DirtyRect& rect = dirtyRects[i];
    ConvertRect(rect);
    rectWords[i][0] = rect.x;
    rectWords[i][1] = rect.y;
    rectWords[i][2] = rect.width;
    rectWords[i][3] = rect.height;
  }
  UmlaufwerkWebShowRects(&rectWords[0][0], count);
}

void PlatformPumpEvents(int32_t timeoutMs) {
  // No canvas, no keys will ever come: act as a closed window, so that a wait ends.
  if (!canvasOpen) {
    if (timeoutMs < 0) PostQuit();
    return;
  }
  if (timeoutMs == 0) {
    if (emscripten_get_now() - lastYield < kLongestRunMs) return;
    PlatformPresent();
  }
  UmlaufwerkWebWait(timeoutMs);
  lastYield = emscripten_get_now();
}
