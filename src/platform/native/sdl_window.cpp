// The SDL2 window: the framebuffer scaled by a whole number with nearest-neighbour
// pixels, centred on black, presented through the window surface, dirty tiles only; and
// the event pump that turns key events into key codes.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/native/sdl_keymap.h"
#include "platform/native/window_placement.h"
#include "platform/png_writer.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/keyboard.h"
#include "screen/palette.h"
#include "screen/pointer.h"
#include "texts/catalogue.h"

namespace {

constexpr int kMaxDirtyRects = kTileRows * kTileColumns;

SDL_Window* window = nullptr;
bool fullFrameDue = true;  // the whole window must be repainted: new size, exposed, restored
int lastSurfaceWidth = 0;
int lastSurfaceHeight = 0;
DirtyRect dirtyRects[kMaxDirtyRects];
SDL_Rect windowRects[kMaxDirtyRects];
// The picture as the window shows it. The panels write every value again each step, most
// of them unchanged: only the pixels that differ from this are converted and sent.
uint8_t shown[kScreenHeight][kScreenWidth];
bool keysPosted = false;  // during this pump
Uint64 lastPump = 0;      // performance counter at the end of the last pump
int xConnection = -1;     // the X connection's descriptor; -1 off X11

// Larger windows show nothing more, and SDL's window surface overflows its size
// computation long before the X11 limit of 32767 x 32767.
constexpr int kLargestWindowWidth = 16 * kScreenWidth;
constexpr int kLargestWindowHeight = 16 * kScreenHeight;

// SDL turns SIGINT and SIGTERM into a quit event, which only the window's event loop
// reads. Until the window opens the program works on the terminal, where the signals
// must end it as they end any command: they keep their actions from before SDL until then.
constexpr int kStopSignals[2] = {SIGINT, SIGTERM};
struct sigaction sdlStopActions[2];
bool sdlStopActionsSetAside = false;

int X11ConnectionOf(SDL_Window* window);  // at the end of the file
void CatchLostXServer();

void WriteNoWindowLine() {
  std::string line(Say(Txt::kErrorNoWindow));
  line += SDL_GetError();
  line += '\n';
  TerminalWriteError(line);
  SDL_Quit();
}

[[noreturn]] void FailNoWindow() {
  WriteNoWindowLine();
  std::exit(1);
}

// SDL falls back to these when no window system answers; nobody would see the window.
bool ShowsNothing(const char* driver) {
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

// The first video driver that opens a visible window, unless the user chose one
// (SDL_VIDEODRIVER). On failure the SDL error says why the first one failed.
bool InitVideo() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  std::string firstError;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (ShowsNothing(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (firstError.empty()) firstError = SDL_GetError();
  }
  SDL_SetError("%s",
               firstError.empty() ? Say(Txt::kErrorNoVideoDriver).data() : firstError.c_str());
  return false;
}

// The window system libraries that SDL tries may complain on standard error; the
// program's own line says it better.
bool InitVideoQuietly() {
  const int savedError = dup(STDERR_FILENO);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (savedError >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
  const bool ok = InitVideo();
  if (savedError >= 0) {
    dup2(savedError, STDERR_FILENO);
    close(savedError);
  }
  if (devNull >= 0) close(devNull);
  if (ok) CatchLostXServer();
  return ok;
}

// The signals are blocked while SDL starts: one that comes meanwhile acts with the
// program's own action as soon as that is back.
bool InitVideoSettingAsideStopActions() {
  sigset_t stop;
  sigset_t before;
  sigemptyset(&stop);
  for (const int each : kStopSignals) sigaddset(&stop, each);
  pthread_sigmask(SIG_BLOCK, &stop, &before);
  struct sigaction own[2];
  for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], nullptr, &own[i]);
  const bool ok = InitVideoQuietly();
  for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], &own[i], &sdlStopActions[i]);
  sdlStopActionsSetAside = true;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return ok;
}

void TakeUpSdlStopActions() {
  if (!sdlStopActionsSetAside) return;
  for (int i = 0; i < 2; ++i) sigaction(kStopSignals[i], &sdlStopActions[i], nullptr);
  sdlStopActionsSetAside = false;
}

// Nothing keeps another program from making the window larger than the largest size; it
// is asked once to take that size back, and shows the picture once it has it. False
// meanwhile. (Each request waits a moment for the window system's answer.)
bool WithinLargestSize() {
  static int askedWidth = 0;  // the size the window had when it was asked
  static int askedHeight = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width <= kLargestWindowWidth && height <= kLargestWindowHeight) {
    askedWidth = askedHeight = 0;
    return true;
  }
  if (width != askedWidth || height != askedHeight) {
    askedWidth = width;
    askedHeight = height;
    SDL_SetWindowSize(window, std::min(width, kLargestWindowWidth),
                      std::min(height, kLargestWindowHeight));
  }
  TakeDirtyRects(dirtyRects);
  fullFrameDue = true;
  return false;
}

// 2x when the desktop's usable area holds it, else 1x.
int OpeningScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * kScreenWidth && usable.h >= 2 * kScreenHeight ? 2 : 1;
}

// The largest whole scale that fits, the picture centred.
Placement PlaceIn(const SDL_Surface* surface) { return PlaceInWindow(surface->w, surface->h); }

template <typename Pixel>
void ConvertRect(SDL_Surface* surface, const Placement& at, const DirtyRect& rect,
                 const Uint32 colours[16]) {
  const int scale = at.scale;
  const int rowBytes = rect.width * scale * static_cast<int>(sizeof(Pixel));
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    uint8_t* rowStart = static_cast<uint8_t*>(surface->pixels) +
                        (at.top + y * scale) * surface->pitch +
                        (at.left + rect.x * scale) * static_cast<int>(sizeof(Pixel));
    Pixel* out = reinterpret_cast<Pixel*>(rowStart);
    const uint8_t* in = &framebuffer[y][rect.x];
    for (int x = 0; x < rect.width; ++x) {
      const Pixel value = static_cast<Pixel>(colours[in[x] & 15]);
      for (int r = 0; r < scale; ++r) *out++ = value;
    }
    // The other rows of the scaled pixel row are copies of the first.
    for (int r = 1; r < scale; ++r) std::memcpy(rowStart + r * surface->pitch, rowStart, rowBytes);
  }
}

// The part of rect whose pixels differ from what the window shows, which then shows them;
// false when nothing differs.
bool TrimToChanges(DirtyRect& rect) {
  int top = -1, bottom = -1, left = rect.x + rect.width, right = rect.x - 1;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* now = &framebuffer[y][rect.x];
    uint8_t* was = &shown[y][rect.x];
    if (std::memcmp(now, was, static_cast<std::size_t>(rect.width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int first = 0;
    while (now[first] == was[first]) ++first;
    int last = rect.width - 1;
    while (now[last] == was[last]) --last;
    left = std::min(left, rect.x + first);
    right = std::max(right, rect.x + last);
    std::memcpy(was + first, now + first, static_cast<std::size_t>(last - first + 1));
  }
  if (top < 0) return false;
  rect = DirtyRect{static_cast<int16_t>(left), static_cast<int16_t>(top),
                   static_cast<int16_t>(right - left + 1), static_cast<int16_t>(bottom - top + 1)};
  return true;
}

// Any other pixel format: slow, but right.
void FillRectPixels(SDL_Surface* surface, const Placement& at, const DirtyRect& rect,
                    const Uint32 colours[16]) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      SDL_Rect pixel{at.left + x * at.scale, at.top + y * at.scale, at.scale, at.scale};
      SDL_FillRect(surface, &pixel, colours[framebuffer[y][x] & 15]);
    }
  }
}

void ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  fullFrameDue = true;
}

void TakeScreenshot() {
  if (WriteNextScreenshot().empty()) {
    TerminalWriteError(std::string(Say(Txt::kErrorScreenshot)).append("\n"));
  }
}

void HandleKeyDown(const SDL_KeyboardEvent& key) {
  switch (ClassifyWindowCommand(key)) {
    case WindowCommand::ToggleFullScreen:
      if (!key.repeat) ToggleFullScreen();
      return;
    case WindowCommand::Screenshot:
      if (!key.repeat) TakeScreenshot();
      return;
    case WindowCommand::Pause:
      if (!key.repeat) PostPauseKey();
      return;
    case WindowCommand::None: break;
  }
  uint8_t codes[2];
  const int count = MapKeyDown(key, codes);
  if (count == 1) PostKey(codes[0]);
  if (count == 2) PostExtendedKey(codes[1]);
  keysPosted = keysPosted || count > 0;
}

void HandleTextInput(const SDL_TextInputEvent& text) {
  uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
  const int count = MapTextInput(text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
  for (int i = 0; i < count; ++i) PostKey(codes[i]);
  keysPosted = keysPosted || count > 0;
}

bool IsWindowCommand(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && ClassifyWindowCommand(event.key) != WindowCommand::None;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: PostQuit(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: fullFrameDue = true; break;
    default: break;
  }
}

// Waits until an event is queued or timeoutMs have passed (negative: no limit); the event
// stays queued. False when the time ran out with nothing new. On X11 the wait is one poll
// on the connection: SDL's own timed wait looks at the connection a dozen times first,
// which costs more than the whole step at the default pace.
bool WaitForEvent(int32_t timeoutMs) {
  if (xConnection < 0) return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
  SDL_PumpEvents();  // leaves nothing unread in Xlib's own queue
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  pollfd connection{xConnection, POLLIN, 0};
  // An interrupted or failed poll only ends the wait early; the pump after it looks.
  return poll(&connection, 1, timeoutMs) != 0;
}

// The mouse (and touch, which SDL reports as the mouse too) in framebuffer pixels, placed
// as the picture is presented.
void PointerAt(int windowX, int windowY, int16_t& x, int16_t& y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  WindowToFramebuffer(PlaceInWindow(width, height), windowX, windowY, x, y);
}

// Shift with the left button is the right button; the release says the same as its press.
bool leftIsRight = false;

bool PointerButtonOf(const SDL_MouseButtonEvent& event, bool down, PointerButton& button) {
  if (event.button == SDL_BUTTON_RIGHT) {
    button = PointerButton::kRight;
    return true;
  }
  if (event.button != SDL_BUTTON_LEFT) return false;
  if (down) leftIsRight = (SDL_GetModState() & KMOD_SHIFT) != 0;
  button = leftIsRight ? PointerButton::kRight : PointerButton::kLeft;
  return true;
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
  PointerButton button = PointerButton::kLeft;
  if (!PointerButtonOf(event, down, button)) return;
  int16_t x = 0, y = 0;
  PointerAt(event.x, event.y, x, y);
  if (down) {
    PostPointerPress(x, y, button);
  } else {
    PostPointerRelease(x, y, button);
  }
  keysPosted = true;  // a screenshot after it waits until the program has taken it
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.state == 0) return;  // only drags matter
  int16_t x = 0, y = 0;
  PointerAt(event.x, event.y, x, y);
  PostPointerMotion(x, y);
}

// The wheel acts only over the scene: it comes with the pointer's place.
void HandleMouseWheel(const SDL_MouseWheelEvent& event) {
  const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
  int16_t x = 0, y = 0;
  PointerAt(event.mouseX, event.mouseY, x, y);
  PostWheel(x, y, static_cast<int16_t>(std::clamp(notches, -100, 100)));
  keysPosted = true;
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: PostQuit(); break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_MOUSEBUTTONDOWN: HandleMouseButton(event.button, true); break;
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, false); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL: HandleMouseWheel(event.wheel); break;
    case SDL_TEXTINPUT: HandleTextInput(event.text); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    default: break;
  }
}

}  // namespace

// The video subsystem stays up for the window.
bool PlatformDisplayReady() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || InitVideoSettingAsideStopActions()) return true;
  WriteNoWindowLine();
  return false;
}

void PlatformOpenWindow() {
  // The window surface, not a renderer: where OpenGL is only emulated on the CPU, this
  // costs a fraction of a renderer's present.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && !InitVideoQuietly()) FailNoWindow();
  const int scale = OpeningScale();
  window = SDL_CreateWindow(Say(Txt::kWindowTitle).data(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, kScreenWidth * scale, kScreenHeight * scale,
                            SDL_WINDOW_RESIZABLE);
  if (window == nullptr) FailNoWindow();
  SDL_SetWindowMinimumSize(window, kScreenWidth, kScreenHeight);
  SDL_SetWindowMaximumSize(window, kLargestWindowWidth, kLargestWindowHeight);
  TakeUpSdlStopActions();  // from here on they end the program as Esc does
  xConnection = X11ConnectionOf(window);
  SDL_StartTextInput();
  fullFrameDue = true;
}

void PlatformCloseWindow() {
  if (window == nullptr) return;
  SDL_DestroyWindow(window);
  window = nullptr;
  xConnection = -1;
  SDL_Quit();
}

void PlatformPresent() {
  if (window == nullptr) {
    TakeDirtyRects(dirtyRects);
    return;
  }
  if (!WithinLargestSize()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;  // minimised or in between sizes; the marks wait
  if (surface->w < kScreenWidth || surface->h < kScreenHeight) {
    TakeDirtyRects(dirtyRects);  // smaller than the picture: nothing fits until it grows
    fullFrameDue = true;
    return;
  }
  if (surface->w != lastSurfaceWidth || surface->h != lastSurfaceHeight) {
    lastSurfaceWidth = surface->w;
    lastSurfaceHeight = surface->h;
    fullFrameDue = true;
  }
  const Placement at = PlaceIn(surface);
  Uint32 colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] =
        SDL_MapRGB(surface->format, kPaletteRgb[i][0], kPaletteRgb[i][1], kPaletteRgb[i][2]);
  }
  const bool fullFrame = fullFrameDue;
  if (fullFrame) {
    SDL_FillRect(surface, nullptr, colours[0]);  // the borders
    MarkWholeScreenDirty();
    std::memcpy(shown, framebuffer, sizeof shown);
    fullFrameDue = false;
  }
  const int marked = TakeDirtyRects(dirtyRects);
  int count = 0;
  for (int i = 0; i < marked; ++i) {
    if (fullFrame || TrimToChanges(dirtyRects[i])) dirtyRects[count++] = dirtyRects[i];
  }
  if (count == 0) return;

  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (int i = 0; i < count; ++i) {
    const DirtyRect& rect = dirtyRects[i];
    switch (surface->format->BytesPerPixel) {
      case 4: ConvertRect<Uint32>(surface, at, rect, colours); break;
      case 2: ConvertRect<Uint16>(surface, at, rect, colours); break;
      default: FillRectPixels(surface, at, rect, colours); break;
    }
    windowRects[i] = SDL_Rect{at.left + rect.x * at.scale, at.top + rect.y * at.scale,
                              rect.width * at.scale, rect.height * at.scale};
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  if (fullFrame) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, windowRects, count);
  }
}

// Xlib encodes a title by the C library's character-type locale: in the "C" locale the
// program runs in, it gives up on the dash and the window manager keeps the old title.
// For the one call the locale is UTF-8, which Xlib knows by that name.
void PlatformShowPaused(bool paused) {
  if (window == nullptr) return;
  char saved[64] = "C";
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current != nullptr && std::strlen(current) < sizeof saved) std::strcpy(saved, current);
  const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  SDL_SetWindowTitle(window, Say(paused ? Txt::kWindowTitlePaused : Txt::kWindowTitle).data());
  if (utf8) std::setlocale(LC_CTYPE, saved);
}

// The window shows only the picture.
void PlatformTextDrawn(int16_t, int16_t, uint8_t, std::string_view) {}

void PlatformPumpEvents(int32_t timeoutMs) {
  // No window, no keys will ever come: act as a closed window, so that a wait ends.
  if (window == nullptr) {
    if (timeoutMs < 0) PostQuit();
    return;
  }
  // Each look at the X connection costs a few system calls, and a pass polls more than
  // once: a poll within a millisecond of the last look finds nothing new worth them.
  const Uint64 now = SDL_GetPerformanceCounter();
  if (timeoutMs == 0 && now - lastPump < SDL_GetPerformanceFrequency() / 1000) return;
  keysPosted = false;
  SDL_Event event;
  bool got = false;
  if (timeoutMs < 0 && xConnection >= 0) {
    // On X11 a poll on the connection as well: SDL's own wait wakes itself through a second
    // connection, and when the program ends right after (the window closed while it waited
    // for a key or was paused), that wake-up may reach the server after the window is gone:
    // a BadWindow error, which ends the process with exit code 1.
    WaitForEvent(-1);
  } else if (timeoutMs < 0) {
    got = SDL_WaitEvent(&event) == 1;
  } else if (timeoutMs > 0 && !WaitForEvent(timeoutMs)) {
    lastPump = SDL_GetPerformanceCounter();  // nothing came: nothing to read
    return;
  }
  if (got) HandleEvent(event);
  SDL_PumpEvents();
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    // A window command waits until the program has read the keys typed before it, so
    // that a screenshot shows what they did.
    if (keysPosted && IsWindowCommand(event)) break;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    HandleEvent(event);
  }
  lastPump = SDL_GetPerformanceCounter();
  // A window that was uncovered or resized shows the picture again at once, also while
  // the program waits for a key.
  if (fullFrameDue) PlatformPresent();
}

// Last in the file: the X headers that SDL_syswm.h brings define names such as None and
// Status, which the code above uses for its own.
#include <SDL_syswm.h>

namespace {

// The descriptor of the X connection behind the window; -1 when it does not live on X11.
int X11ConnectionOf(SDL_Window* of) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(of, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    return ConnectionNumber(info.info.x11.display);
  }
#else
  (void)of;
#endif
  return -1;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's own handler says it in English; the program says it in its own words and ends
// at once, as Xlib would: nothing more can be shown.
int LoseXServer(Display*) {
  TerminalWriteError(std::string(Say(Txt::kErrorWindowLost)).append("\n"));
  std::_Exit(1);
}
#endif

// The X library is the one SDL has loaded; the program does not link it itself.
void CatchLostXServer() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) {
    set(LoseXServer);
  }
  dlclose(x11);  // drops only the reference this call took
#endif
}

}  // namespace
