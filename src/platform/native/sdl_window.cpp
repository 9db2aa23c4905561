// The SDL2 window: the video driver's start, the stop signals around it, the window's
// opening, closing and title. Presenting and the events have their files beside this one.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/native/sdl_window.h"
#include "platform/window_title.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "texts/catalogue.h"

SdlWindow sdl;

namespace {

// SDL turns SIGINT and SIGTERM into a quit event, which only the window's event loop
// reads. Until the window opens the program works on the terminal, where the signals
// must end it as they end any command: they keep their actions from before SDL until then.
constexpr int kStopSignals[2] = {SIGINT, SIGTERM};
struct sigaction sdlStopActions[2];
bool sdlStopActionsSetAside = false;

void WriteNoWindowLine() {
  std::string line(Say(TextName::kErrorNoWindow));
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
               firstError.empty() ? Say(TextName::kErrorNoVideoDriver).data() : firstError.c_str());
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

// 2x when the desktop's usable area holds it, else 1x.
int OpeningScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 2 * kScreenWidth && usable.h >= 2 * kScreenHeight ? 2 : 1;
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
  sdl.window = SDL_CreateWindow(Say(TextName::kWindowTitle).data(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, kScreenWidth * scale, kScreenHeight * scale,
                                SDL_WINDOW_RESIZABLE);
  if (sdl.window == nullptr) FailNoWindow();
  SDL_SetWindowMinimumSize(sdl.window, kScreenWidth, kScreenHeight);
  SDL_SetWindowMaximumSize(sdl.window, kLargestWindowWidth, kLargestWindowHeight);
  TakeUpSdlStopActions();  // from here on they end the program as Esc does
  sdl.xConnection = X11ConnectionOf(sdl.window);
  SDL_StartTextInput();
  sdl.fullFrameDue = true;
}

void PlatformCloseWindow() {
  if (sdl.window == nullptr) return;
  SDL_DestroyWindow(sdl.window);
  sdl.window = nullptr;
  sdl.xConnection = -1;
  SDL_Quit();
}

// Xlib encodes a title by the C library's character-type locale: in the "C" locale the
// program runs in, it gives up on the dash and the window manager keeps the old title.
// For the one call the locale is UTF-8, which Xlib knows by that name.
std::string_view PlatformScreenshotKey() { return "F12"; }

namespace {

void ShowTitle() {
  if (sdl.window == nullptr) return;
  char saved[64] = "C";
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current != nullptr && std::strlen(current) < sizeof saved) std::strcpy(saved, current);
  const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  SDL_SetWindowTitle(sdl.window, Say(WindowTitle(sdl.paused, sdl.recording)).data());
  if (utf8) std::setlocale(LC_CTYPE, saved);
}

}  // namespace

void PlatformShowPaused(bool paused) {
  sdl.paused = paused;
  ShowTitle();
}

void PlatformTellMomentWords(MomentWordsSource words) { sdl.momentWords = words; }

// Pictures reach the program through its words alone.
void PlatformTellPictureMoments(PictureMomentReader) {}
// The window has no fields of its own that start the program.
void PlatformTellStartWordCheck(StartWordCheck) {}

void PlatformShowRecording(bool recording) {
  sdl.recording = recording;
  ShowTitle();
}

// The window's keys are the keyboard's: nothing to show.
void PlatformShowInputMode(const ProgramMode&) {}
void PlatformOfferTouchButton(const TouchButton&, ModeSet) {}
void PlatformShowTouchSwitch(std::string_view, bool) {}
void PlatformClaimKey(uint16_t) {}
