#pragma once
// What the files of the SDL2 window share: the window itself and what it knows about the
// window system. The window starts in sdl_window.cpp, presents in sdl_present.cpp, reads its
// events in sdl_events.cpp; sdl_x11.cpp holds what needs the X headers.
#include <SDL.h>

#include "screen/backend.h"
#include "screen/framebuffer.h"

struct SdlWindow {
  SDL_Window* window = nullptr;  // none before it opens and after it closed
  bool fullFrameDue = true;      // the whole window must be repainted: new size, exposed, restored
  int xConnection = -1;          // the X connection's descriptor; -1 off X11
  bool paused = false;           // the title says so
  bool recording = false;        // the title says so
  MomentWordsSource momentWords = nullptr;  // a screenshot's words, told at start
};
extern SdlWindow sdl;

// Larger windows show nothing more, and SDL's window surface overflows its size
// computation long before the X11 limit of 32767 x 32767.
constexpr int kLargestWindowWidth = 16 * kScreenWidth;
constexpr int kLargestWindowHeight = 16 * kScreenHeight;

// The descriptor of the X connection behind the window; -1 when it does not live on X11.
int X11ConnectionOf(SDL_Window* of);

// Once the video driver is up: a lost X server ends the program with its own line, at once.
void CatchLostXServer();
