#include "platform/web/web_pointer.h"

#include <algorithm>
#include <cmath>

namespace {

// The travel of a single event that is a wheel's click, not a touchpad's stroke.
constexpr double kClickTravel = kPixelsPerNotch / 2;
// A pause this long between small strokes ends the gesture: its rest is dropped.
constexpr double kRestMs = 250;
constexpr int kMostNotches = 100;

int16_t ToPixel(double value) {
  if (std::isnan(value)) return -1;
  return static_cast<int16_t>(std::clamp(std::floor(value), -32768.0, 32767.0));
}

double InPixels(double delta, WheelUnit unit) {
  switch (unit) {
    case WheelUnit::kPixel: return delta;
    case WheelUnit::kLine: return delta * kPixelsPerNotch / 3;  // three lines a click
    case WheelUnit::kPage: return delta * kPixelsPerNotch;
  }
  return 0;
}

}  // namespace

void CanvasToFramebuffer(double x, double y, double width, double height, const ShownRegion& region,
                         int16_t& framebufferX, int16_t& framebufferY) {
  if (!(width > 0) || !(height > 0) || region.width <= 0 || region.height <= 0) {
    framebufferX = framebufferY = -1;  // no canvas shown: nothing is under the pointer
    return;
  }
  framebufferX = ToPixel(region.left + x * region.width / width);
  framebufferY = ToPixel(region.top + y * region.height / height);
}

int TakeWheelNotches(WheelTravel& travel, double deltaY, WheelUnit unit, double timeMs) {
  const double pixels = InPixels(deltaY, unit);
  if (!std::isfinite(pixels) || pixels == 0) return 0;
  const bool rested = !(timeMs - travel.lastTimeMs <= kRestMs);
  travel.lastTimeMs = timeMs;
  int towardsUser = 0;
  if (std::abs(pixels) >= kClickTravel) {
    const double clicks = std::min(std::abs(pixels) / kPixelsPerNotch, double{kMostNotches});
    towardsUser = std::max(1, static_cast<int>(std::lround(clicks)));
    if (pixels < 0) towardsUser = -towardsUser;
    travel.pending = 0;
  } else {
    const bool turned = (pixels > 0) != (travel.pending > 0);
    if (rested || turned) travel.pending = 0;
    travel.pending += pixels;
    // A hair more, so that three thirds of a notch make one despite rounding.
    const double notches = travel.pending / kPixelsPerNotch;
    towardsUser = static_cast<int>(std::trunc(notches + std::copysign(1e-9, notches)));
    travel.pending -= towardsUser * kPixelsPerNotch;
  }
  return -std::clamp(towardsUser, -kMostNotches, kMostNotches);
}

void StartPinch(PinchTravel& pinch, double distance) {
  pinch.startDistance = distance;
  pinch.notchesGiven = 0;
}

int TakePinchNotches(PinchTravel& pinch, double distance) {
  if (!(pinch.startDistance > 0) || !(distance > 0) || !std::isfinite(distance)) return 0;
  const double steps = std::log(distance / pinch.startDistance) / std::log(kPinchRatio);
  const int notches = static_cast<int>(std::clamp(std::trunc(steps), -100.0, 100.0));
  const int given = notches - pinch.notchesGiven;
  pinch.notchesGiven = notches;
  return given;
}
