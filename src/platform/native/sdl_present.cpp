// Presenting: the framebuffer scaled by a whole number with nearest-neighbour pixels,
// centred on black, through the window surface, dirty tiles only and of them only the
// pixels that changed.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/native/sdl_window.h"
#include "platform/native/window_placement.h"
#include "screen/backend.h"
#include "screen/framebuffer.h"
#include "screen/look.h"

namespace {

constexpr int kMaxDirtyRects = kTileRows * kTileColumns;

int lastSurfaceWidth = 0;
int lastSurfaceHeight = 0;
DirtyRect dirtyRects[kMaxDirtyRects];
SDL_Rect windowRects[kMaxDirtyRects];
// The picture as the window shows it. The panels write every value again each step, most
// of them unchanged: only the pixels that differ from this are converted and sent.
uint8_t shown[kScreenHeight][kScreenWidth];

// Nothing keeps another program from making the window larger than the largest size; it
// is asked once to take that size back, and shows the picture once it has it. False
// meanwhile. (Each request waits a moment for the window system's answer.)
bool WithinLargestSize() {
  static int askedWidth = 0;  // the size the window had when it was asked
  static int askedHeight = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdl.window, &width, &height);
  if (width <= kLargestWindowWidth && height <= kLargestWindowHeight) {
    askedWidth = askedHeight = 0;
    return true;
  }
  if (width != askedWidth || height != askedHeight) {
    askedWidth = width;
    askedHeight = height;
    SDL_SetWindowSize(sdl.window, std::min(width, kLargestWindowWidth),
                      std::min(height, kLargestWindowHeight));
  }
  TakeDirtyRects(dirtyRects);
  sdl.fullFrameDue = true;
  return false;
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

}  // namespace

int PlatformStepsAWake(int /*stepsPerSecond*/) { return 1; }

void PlatformPresent() {
  if (sdl.window == nullptr) {
    TakeDirtyRects(dirtyRects);
    return;
  }
  if (!WithinLargestSize()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(sdl.window);
  if (surface == nullptr) return;  // minimised or in between sizes; the marks wait
  if (surface->w < kScreenWidth || surface->h < kScreenHeight) {
    TakeDirtyRects(dirtyRects);  // smaller than the picture: nothing fits until it grows
    sdl.fullFrameDue = true;
    return;
  }
  if (surface->w != lastSurfaceWidth || surface->h != lastSurfaceHeight) {
    lastSurfaceWidth = surface->w;
    lastSurfaceHeight = surface->h;
    sdl.fullFrameDue = true;
  }
  const Placement at = PlaceIn(surface);
  Uint32 colours[16];
  for (int i = 0; i < 16; ++i) {
    const uint8_t* rgb = ShownColour(static_cast<uint8_t>(i));
    colours[i] = SDL_MapRGB(surface->format, rgb[0], rgb[1], rgb[2]);
  }
  const bool fullFrame = sdl.fullFrameDue;
  if (fullFrame) {
    SDL_FillRect(surface, nullptr, colours[0]);  // the borders
    MarkWholeScreenDirty();
    std::memcpy(shown, framebuffer, sizeof shown);
    sdl.fullFrameDue = false;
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
    SDL_UpdateWindowSurface(sdl.window);
  } else {
    SDL_UpdateWindowSurfaceRects(sdl.window, windowRects, count);
  }
}

// The window shows only the picture.
void PlatformTextDrawn(int16_t, int16_t, uint8_t, std::string_view) {}
