#include "platform/native/window_placement.h"

#include <algorithm>

#include "screen/framebuffer.h"

namespace {

// Division rounding towards minus infinity: a border pixel left of the picture is -1,
// not 0.
int FloorDivide(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

Placement PlaceInWindow(int width, int height) {
  const int scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
  return Placement{scale, (width - kScreenWidth * scale) / 2, (height - kScreenHeight * scale) / 2};
}

void WindowToFramebuffer(const Placement& at, int windowX, int windowY, int16_t& x, int16_t& y) {
  x = Clamp16(FloorDivide(windowX - at.left, at.scale));
  y = Clamp16(FloorDivide(windowY - at.top, at.scale));
}
