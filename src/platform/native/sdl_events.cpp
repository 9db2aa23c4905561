// The window's events: keys and text turned into the program's key codes, the mouse and
// touch into pointer events, the window commands (full screen, screenshot, pause), and the
// waits for an event.
#include <SDL.h>
#include <poll.h>

#include <algorithm>

#include "platform/native/sdl_keymap.h"
#include "platform/native/sdl_window.h"
#include "platform/native/terminal_output.h"
#include "platform/native/window_placement.h"
#include "platform/png_writer.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "screen/input.h"
#include "texts/catalogue.h"

namespace {

bool keysPosted = false;  // during this pump
Uint64 lastPump = 0;      // performance counter at the end of the last pump

void ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  sdl.fullFrameDue = true;
}

void TakeScreenshot() {
  char words[1024];
  const std::size_t length = sdl.momentWords != nullptr ? sdl.momentWords(words, sizeof words) : 0;
  if (WriteNextScreenshot(std::string_view(words, length)).empty()) {
    ConsoleWriteErrorLine(Say(TextName::kErrorScreenshot));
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
      if (!key.repeat) PostInput(PauseInput());
      return;
    case WindowCommand::None: break;
  }
  uint8_t codes[2];
  const int count = MapKeyDown(key, codes);
  if (count == 1) PostInput(KeyInput(codes[0]));
  if (count == 2) PostInput(ExtendedKeyInput(codes[1]));
  keysPosted = keysPosted || count > 0;
}

void HandleTextInput(const SDL_TextInputEvent& text) {
  uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
  const int count = MapTextInput(text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
  for (int i = 0; i < count; ++i) PostInput(KeyInput(codes[i]));
  keysPosted = keysPosted || count > 0;
}

bool IsWindowCommand(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && ClassifyWindowCommand(event.key) != WindowCommand::None;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: PostInput(QuitInput()); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: sdl.fullFrameDue = true; break;
    default: break;
  }
}

// Waits until an event is queued or timeoutMs have passed (negative: no limit); the event
// stays queued. False when the time ran out with nothing new. On X11 the wait is one poll
// on the connection: SDL's own timed wait looks at the connection a dozen times first,
// which costs more than the whole step at the default pace.
bool WaitForEvent(int32_t timeoutMs) {
  if (sdl.xConnection < 0) return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
  SDL_PumpEvents();  // leaves nothing unread in Xlib's own queue
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  pollfd connection{sdl.xConnection, POLLIN, 0};
  // An interrupted or failed poll only ends the wait early; the pump after it looks.
  return poll(&connection, 1, timeoutMs) != 0;
}

// The mouse (and touch, which SDL reports as the mouse too) in framebuffer pixels, placed
// as the picture is presented.
void PointerAt(int windowX, int windowY, int16_t& x, int16_t& y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl.window, &width, &height);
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
    PostInput(PressInput(x, y, button));
  } else {
    PostInput(ReleaseInput(x, y, button));
  }
  keysPosted = true;  // a screenshot after it waits until the program has taken it
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.state == 0) return;  // only drags matter
  int16_t x = 0, y = 0;
  PointerAt(event.x, event.y, x, y);
  PostInput(MotionInput(x, y));
}

// The wheel acts only over the scene: it comes with the pointer's place.
void HandleMouseWheel(const SDL_MouseWheelEvent& event) {
  const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
  int16_t x = 0, y = 0;
  PointerAt(event.mouseX, event.mouseY, x, y);
  PostInput(WheelInput(x, y, static_cast<int16_t>(std::clamp(notches, -100, 100))));
  keysPosted = true;
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: PostInput(QuitInput()); break;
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

void PlatformPumpEvents(int32_t timeoutMs) {
  FlushTerminalOutput();  // what waits for a reader of standard output, each pass
  // No window, no keys will ever come: act as a closed window, so that a wait ends.
  if (sdl.window == nullptr) {
    if (timeoutMs < 0) PostInput(QuitInput());
    return;
  }
  // Each look at the X connection costs a few system calls, and a pass polls more than
  // once: a poll within a millisecond of the last look finds nothing new worth them.
  const Uint64 now = SDL_GetPerformanceCounter();
  if (timeoutMs == 0 && now - lastPump < SDL_GetPerformanceFrequency() / 1000) return;
  keysPosted = false;
  SDL_Event event;
  bool got = false;
  if (timeoutMs < 0 && sdl.xConnection >= 0) {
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
  if (sdl.fullFrameDue) PlatformPresent();
}
