// What the window needs to know of X11 directly, beyond SDL: the connection's descriptor
// (the event wait polls it) and the handler for a lost X server. The X headers that
// SDL_syswm.h brings define names such as None and Status: they stay in this file.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "platform/native/sdl_window.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "texts/catalogue.h"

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

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's own handler says it in English; the program says it in its own words and ends
// at once, as Xlib would: nothing more can be shown.
int LoseXServer(Display*) {
  ConsoleWriteErrorLine(Say(TextName::kErrorWindowLost));
  std::_Exit(1);
}
#endif

}  // namespace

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
