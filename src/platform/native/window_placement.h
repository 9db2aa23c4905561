#pragma once
// Where the 640 x 480 picture sits in a window: scaled by the largest whole number that
// fits, centred on black. Presenting and the pointer use the same placement, so that a
// click lands on the framebuffer pixel it is shown on.
#include <cstdint>

struct Placement {
  int scale;  // at least 1
  int left;   // window pixels of black left of the picture
  int top;    // and above it
};

Placement PlaceInWindow(int width, int height);

// The framebuffer pixel under a window pixel. On the black border the result lies outside
// 0..639 x 0..479 (rounded towards minus infinity, so -1 is just left of the picture).
void WindowToFramebuffer(const Placement& at, int windowX, int windowY, int16_t& x, int16_t& y);
