// The browser's window: the framebuffer's dirty tiles go to the page's canvas as RGBA, the
// page's key events become key codes and its pointer events (mouse, pen and touch alike)
// the program's pointer. While the program waits, the module sleeps (Asyncify) and the
// browser draws and delivers events.
#include <emscripten/emscripten.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/web/web_keymap.h"
#include "platform/web/web_page.h"
#include "platform/web/web_panel_text.h"
#include "platform/web/web_pointer.h"
#include "platform/window_title.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "screen/look.h"
#include "texts/catalogue.h"

namespace {

constexpr int kMaxDirtyRects = kTileRows * kTileColumns;
// A pass that never waits (no pace) still lets the browser draw and deliver keys.
constexpr double kLongestRunMs = 12;
// The page shows about 30 pictures a second at most: a browser spends more on each picture
// it composites, and on each time the page wakes, than the program on a step. A faster
// pace takes its steps in groups, each group's last picture shown (PlatformStepsAWake);
// running flat out, a picture comes at most this often, unless input came since the last
// one. A picture held back is shown when this time has passed, whatever the program does.
constexpr int kPicturesPerSecond = 30;
constexpr double kPictureIntervalMs = 25;

bool canvasOpen = false;
char keyName[32];
uint8_t rgba[kScreenHeight][kScreenWidth][4];
uint8_t onCanvas[kScreenHeight][kScreenWidth];  // the palette indices the canvas shows
DirtyRect dirtyRects[kMaxDirtyRects];
int16_t rectWords[kMaxDirtyRects][4];
char panelText[kScreenHeight * 128];  // the panel column's rows for the page, UTF-8
double lastYield = 0;
double nextPictureAt = 0;        // emscripten_get_now() from which a picture may be shown
bool pictureHeld = false;        // a present waits for the page's timer or the next one
bool inputSincePicture = false;  // what it did shows at once
bool canvasFresh = true;         // the canvas shows nothing of the program yet: all is sent
bool canvasLook = false;         // the look (projector or not) the canvas's colours are of
bool shownPaused = false;        // the title says so
bool shownRecording = false;     // the title says so
MomentWordsSource momentWords = nullptr;       // a screenshot's words, told at start
StartWordCheck startWordCheck = nullptr;       // the start's reading of a word, likewise
PictureMomentReader pictureMoments = nullptr;  // a picture's moment, told at start

PointerButton pressedButton = PointerButton::kLeft;  // its release says the same
WheelTravel wheelTravel;
PinchTravel pinch;
int16_t pinchX = 0, pinchY = 0;  // where the fingers began, between them: the wheel's place

void ConvertRect(const DirtyRect& rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* in = &framebuffer[y][rect.x];
    std::memcpy(&onCanvas[y][rect.x], in, static_cast<std::size_t>(rect.width));
    uint8_t* out = rgba[y][rect.x];
    for (int x = 0; x < rect.width; ++x) {
      const uint8_t* colour = ShownColour(in[x]);
      *out++ = colour[0];
      *out++ = colour[1];
      *out++ = colour[2];
      *out++ = 0xFF;
    }
  }
}

// The part of a marked rectangle whose pixels differ from what the canvas shows: drawing
// often puts back what was there (a panel's text written again, a trail over itself), and
// each pixel sent costs the browser its copies, its scaling and its compositing. False
// when none differs.
bool ShrinkToChange(DirtyRect& rect) {
  const auto differs = [&](int y) {
    return std::memcmp(&framebuffer[y][rect.x], &onCanvas[y][rect.x],
                       static_cast<std::size_t>(rect.width)) != 0;
  };
  int top = rect.y;
  int bottom = rect.y + rect.height;
  while (top < bottom && !differs(top)) ++top;
  if (top == bottom) return false;
  while (!differs(bottom - 1)) --bottom;
  int left = rect.x + rect.width;
  int right = rect.x;
  for (int y = top; y < bottom; ++y) {
    int x = rect.x;
    while (x < left && framebuffer[y][x] == onCanvas[y][x]) ++x;
    left = x;
    x = rect.x + rect.width;
    while (x > right && framebuffer[y][x - 1] == onCanvas[y][x - 1]) --x;
    right = x;
  }
  rect = DirtyRect{static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right - left), static_cast<int16_t>(bottom - top)};
  return true;
}

void ShowPicture() {
  pictureHeld = false;
  inputSincePicture = false;
  const int count = TakeDirtyRects(dirtyRects);
  if (!canvasOpen || count == 0) return;
  nextPictureAt = emscripten_get_now() + kPictureIntervalMs;
  // Only what the canvas does not show yet, unless its colours are those of another look.
  const bool compare = !canvasFresh && canvasLook == look.projector;
  canvasFresh = false;
  canvasLook = look.projector;
  int sent = 0;
  for (int i = 0; i < count; ++i) {
    DirtyRect rect = dirtyRects[i];
    if (compare && !ShrinkToChange(rect)) continue;
    ConvertRect(rect);
    rectWords[sent][0] = rect.x;
    rectWords[sent][1] = rect.y;
    rectWords[sent][2] = rect.width;
    rectWords[sent][3] = rect.height;
    ++sent;
  }
  if (sent > 0) UmlaufwerkWebShowRects(&rectWords[0][0], sent);
}

}  // namespace

// Called by the page for every key press while the canvas is open, with the key's name in
// keyName; repeat is set for the presses of a key held down. Returns what the page does with
// the event: 0 leaves it to the browser, 1 it was the program's, 2 take a screenshot, 3
// toggle full screen.
extern "C" EMSCRIPTEN_KEEPALIVE int UmlaufwerkWebKeyDown(int shift, int ctrl, int alt, int meta,
                                                         int repeat) {
  keyName[sizeof keyName - 1] = '\0';
  inputSincePicture = true;
  const BrowserKeyEvent event{keyName, shift != 0, ctrl != 0, alt != 0, meta != 0};
  switch (ClassifyPageCommand(event)) {
    case PageCommand::Screenshot: return 2;
    case PageCommand::ToggleFullScreen: return 3;
    case PageCommand::Pause:
      if (repeat == 0) PostInput(PauseInput());
      return 1;
    case PageCommand::None: break;
  }
  uint8_t codes[2];
  const int count = MapBrowserKey(event, codes);
  if (count == 1) PostInput(KeyInput(codes[0]));
  if (count == 2) PostInput(ExtendedKeyInput(codes[1]));
  return count > 0 ? 1 : 0;
}

namespace {

// The framebuffer's rectangle a canvas of the page shows (all of it, or a part).
ShownRegion Region(int left, int top, int width, int height) {
  return ShownRegion{static_cast<int16_t>(left), static_cast<int16_t>(top),
                     static_cast<int16_t>(width), static_cast<int16_t>(height)};
}

}  // namespace

// The page's pointer: kind 0 a press, 1 a move while pressed, 2 the release, 3 the press
// taken away (by the system, or by a second finger). (x, y) is the place in CSS pixels from
// the corner of the canvas the gesture began on, that canvas shown width x height and
// showing the framebuffer's rectangle at (left, top), regionWidth x regionHeight; button is
// PointerEvent.button (0 the main one, 2 the secondary one), shift whether Shift is held.
extern "C" EMSCRIPTEN_KEEPALIVE void UmlaufwerkWebPointer(int kind, double x, double y,
                                                          double width, double height, int left,
                                                          int top, int regionWidth,
                                                          int regionHeight, int button, int shift) {
  inputSincePicture = true;
  int16_t atX = 0, atY = 0;
  CanvasToFramebuffer(x, y, width, height, Region(left, top, regionWidth, regionHeight), atX, atY);
  switch (kind) {
    case 0:
      if (button != 0 && button != 2) return;  // the middle button means nothing here
      pressedButton = button == 2 || shift != 0 ? PointerButton::kRight : PointerButton::kLeft;
      PostInput(PressInput(atX, atY, pressedButton));
      break;
    case 1: PostInput(MotionInput(atX, atY)); break;
    case 2: PostInput(ReleaseInput(atX, atY, pressedButton)); break;
    default: PostInput(CancelInput()); break;
  }
}

// The wheel at (x, y) of the canvas under it, as above; deltaY, deltaMode and timeStamp of
// the WheelEvent.
extern "C" EMSCRIPTEN_KEEPALIVE void UmlaufwerkWebWheel(double x, double y, double width,
                                                        double height, int left, int top,
                                                        int regionWidth, int regionHeight,
                                                        double deltaY, int deltaMode,
                                                        double timeMs) {
  const int notches =
      TakeWheelNotches(wheelTravel, deltaY, static_cast<WheelUnit>(deltaMode & 3), timeMs);
  if (notches == 0) return;
  inputSincePicture = true;
  int16_t atX = 0, atY = 0;
  CanvasToFramebuffer(x, y, width, height, Region(left, top, regionWidth, regionHeight), atX, atY);
  PostInput(WheelInput(atX, atY, static_cast<int16_t>(notches)));
}

// Two fingers on the canvas: kind 0 the second one came (the first one's press is no click
// and no drag now), 1 they moved. (x, y) between them, distance between them, in CSS pixels;
// the canvas as for the pointer.
extern "C" EMSCRIPTEN_KEEPALIVE void UmlaufwerkWebPinch(int kind, double x, double y, double width,
                                                        double height, int left, int top,
                                                        int regionWidth, int regionHeight,
                                                        double distance) {
  inputSincePicture = true;
  if (kind == 0) {
    PostInput(CancelInput());
    StartPinch(pinch, distance);
    CanvasToFramebuffer(x, y, width, height, Region(left, top, regionWidth, regionHeight), pinchX,
                        pinchY);
    return;
  }
  const int notches = TakePinchNotches(pinch, distance);
  if (notches != 0) PostInput(WheelInput(pinchX, pinchY, static_cast<int16_t>(notches)));
}

// The panel column's texts as the canvas shows them, for the page's copy: lines "y x text"
// (see web_panel_text.h), ended by a zero.
extern "C" EMSCRIPTEN_KEEPALIVE const char* UmlaufwerkWebPanelText() {
  if (pictureHeld) ShowPicture();  // the copy is of the newest picture, and the canvas shows it
  const std::size_t length = PanelTextRows(&onCanvas[0][0], panelText, sizeof panelText - 1);
  panelText[length] = '\0';
  return panelText;
}

// The page's pause button: the Pause key.
extern "C" EMSCRIPTEN_KEEPALIVE void UmlaufwerkWebPauseButton() {
  inputSincePicture = true;
  PostInput(PauseInput());
}

bool PlatformDisplayReady() { return true; }

void PlatformOpenWindow() {
  std::memset(keyName, 0, sizeof keyName);
  if (!UmlaufwerkWebOpenCanvas(keyName, sizeof keyName, &rgba[0][0][0], &onCanvas[0][0])) {
    TerminalWriteError(std::string(Say(TextName::kErrorNoWindow))
                           .append(Say(TextName::kErrorNoCanvas))
                           .append("\n"));
    emscripten_force_exit(1);
  }
  canvasOpen = true;
  canvasFresh = true;
  PanelTextClear();
  MarkWholeScreenDirty();
  lastYield = emscripten_get_now();
}

void PlatformCloseWindow() {
  if (!canvasOpen) return;
  ShowPicture();  // the canvas keeps the last picture
  canvasOpen = false;
  UmlaufwerkWebCloseCanvas();
}

void PlatformPresent() {
  const double now = emscripten_get_now();
  if (!canvasOpen || inputSincePicture || now >= nextPictureAt) {
    ShowPicture();
    return;
  }
  if (pictureHeld) return;
  pictureHeld = true;
  UmlaufwerkWebShowPictureLater(kPictureIntervalMs);
}

int PlatformStepsAWake(int stepsPerSecond) {
  return stepsPerSecond <= kPicturesPerSecond
             ? 1
             : (stepsPerSecond + kPicturesPerSecond - 1) / kPicturesPerSecond;
}

// The page's timer for a picture held back, and the page before a wait without end (the
// pause, a hidden page): the picture the program rests on is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void UmlaufwerkWebShowHeldPicture() {
  if (pictureHeld) ShowPicture();
}

void PlatformShowPaused(bool paused) {
  shownPaused = paused;
  const std::string_view title = Say(WindowTitle(shownPaused, shownRecording));
  UmlaufwerkWebShowPaused(paused, title.data(), static_cast<int>(title.size()));
}

void PlatformShowRecording(bool recording) {
  shownRecording = recording;
  const std::string_view title = Say(WindowTitle(shownPaused, shownRecording));
  UmlaufwerkWebShowPaused(shownPaused, title.data(), static_cast<int>(title.size()));
  UmlaufwerkWebShowRecording(recording);
}

void PlatformTellMomentWords(MomentWordsSource words) { momentWords = words; }
void PlatformTellPictureMoments(PictureMomentReader reader) { pictureMoments = reader; }

// The page asks for the moment of a picture dropped on it or chosen (its bytes): the words,
// ASCII into out; 0 when it names none the program can open.
extern "C" EMSCRIPTEN_KEEPALIVE int UmlaufwerkPictureMoment(const char* bytes, int length,
                                                            char* out, int capacity) {
  if (pictureMoments == nullptr || length < 0 || capacity <= 0) return 0;
  return static_cast<int>(pictureMoments(std::string_view(bytes, static_cast<std::size_t>(length)),
                                         out, static_cast<std::size_t>(capacity)));
}

void PlatformTellStartWordCheck(StartWordCheck check) { startWordCheck = check; }

// The page asks whether the start understands a word of its fields (ASCII, length bytes):
// 1 it does, 0 it does not, -1 the program has not told how yet.
extern "C" EMSCRIPTEN_KEEPALIVE int UmlaufwerkStartWordUnderstood(const char* word, int length) {
  if (startWordCheck == nullptr || length < 0) return -1;
  return startWordCheck(std::string_view(word, static_cast<std::size_t>(length))) ? 1 : 0;
}

// The page asks for the words of the moment when it takes a screenshot (ASCII into out).
extern "C" EMSCRIPTEN_KEEPALIVE int UmlaufwerkMomentWords(char* out, int capacity) {
  if (pictureHeld) ShowPicture();  // the screenshot is of the moment the words name
  if (momentWords == nullptr || capacity <= 0) return 0;
  return static_cast<int>(momentWords(out, static_cast<std::size_t>(capacity)));
}

// F12 opens the browser's tools: the page's screenshot key is F9 (web_keymap.cpp).
std::string_view PlatformScreenshotKey() { return "F9"; }

void PlatformShareMoment(std::string_view words) {
  UmlaufwerkWebShareMoment(words.data(), static_cast<int>(words.size()));
}

// The page hears of an activity once, when it changes (of the pause from
// PlatformShowPaused).
void PlatformShowInputMode(const ProgramMode& now) {
  static int toldActivity = -1;
  const int activity = static_cast<int>(now.activity);
  if (activity == toldActivity) return;
  toldActivity = activity;
  UmlaufwerkWebShowInputMode(activity);
}

void PlatformClaimKey(uint16_t key) { ClaimProgramKey(key); }

void PlatformOfferTouchButton(const TouchButton& button, ModeSet modes) {
  const auto length = [](std::string_view text) { return static_cast<int>(text.size()); };
  UmlaufwerkWebOfferTouchButton(button.id.data(), length(button.id), button.key.data(),
                                length(button.key), button.shift, button.shows.data(),
                                length(button.shows), button.word.data(), length(button.word),
                                button.asks, modes);
}

// The page hears of a switch when it changes: the states told, by the button's id.
void PlatformShowTouchSwitch(std::string_view id, bool on) {
  struct Told {
    std::string_view id;
    bool on;
  };
  static std::array<Told, 16> told{};
  static std::size_t toldCount = 0;
  std::size_t at = 0;
  while (at < toldCount && told[at].id != id) ++at;
  if (at < toldCount && told[at].on == on) return;
  if (at == toldCount) {
    if (toldCount == told.size()) return;
    ++toldCount;
  }
  told[at] = {id, on};
  UmlaufwerkWebShowTouchSwitch(id.data(), static_cast<int>(id.size()), on);
}

void PlatformTextDrawn(int16_t x, int16_t y, uint8_t colour, std::string_view cp437) {
  PanelTextDrawn(x, y, colour, cp437);
}

void PlatformPumpEvents(int32_t timeoutMs) {
  // No canvas, no keys will ever come: act as a closed window, so that a wait ends.
  if (!canvasOpen) {
    if (timeoutMs < 0) PostInput(QuitInput());
    return;
  }
  if (timeoutMs == 0) {
    if (emscripten_get_now() - lastYield < kLongestRunMs) return;
    PlatformPresent();
  }
  UmlaufwerkWebWait(timeoutMs);
  lastYield = emscripten_get_now();
}
