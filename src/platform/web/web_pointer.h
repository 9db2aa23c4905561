#pragma once
// The page's pointer in the program's terms. The page reports places in CSS pixels from the
// canvas's top-left corner and the size the canvas is shown at; wheel travel in the
// browser's units; a two-finger pinch as the distance between the fingers. Pure functions
// of those values, so they test without a browser.
#include <cstdint>

#include "screen/framebuffer.h"

// The framebuffer's rectangle a canvas shows: the whole picture, or, on a screen taller than
// wide, one of its two parts (the scene, the panel column) in a canvas of its own.
struct ShownRegion {
  int16_t left = 0;
  int16_t top = 0;
  int16_t width = kScreenWidth;
  int16_t height = kScreenHeight;
};

// The framebuffer pixel under a CSS pixel of the canvas shown width x height CSS pixels,
// the canvas showing the region. Beyond the canvas the places go on in the same measure:
// left of or above the whole picture the result is negative (-1 just beside it), right of or
// below it 640 or 480 and more: the black border, on nothing. Clamped to the int16_t range.
void CanvasToFramebuffer(double x, double y, double width, double height, const ShownRegion& region,
                         int16_t& framebufferX, int16_t& framebufferY);

// WheelEvent.deltaMode.
enum class WheelUnit : uint8_t { kPixel = 0, kLine = 1, kPage = 2 };

// A mouse wheel's click comes as one event of about 50 to 120 pixels (several when the
// wheel is spun fast); a touchpad or a fine wheel gives many small ones. Each large event
// counts by its size (at least one notch), small ones add up to a notch per kPixelsPerNotch.
struct WheelTravel {
  double pending = 0;        // small travel not yet a notch, in pixels; > 0 towards the user
  double lastTimeMs = -1e9;  // of the last event: after a rest, small travel starts afresh
};

constexpr double kPixelsPerNotch = 100;

// The notches of one wheel event (deltaY > 0 towards the user, as the browser gives it):
// > 0 away from the user, the program's sense. At most 100 either way.
int TakeWheelNotches(WheelTravel& travel, double deltaY, WheelUnit unit, double timeMs);

// Two fingers moving apart zoom in, as the wheel turned away from the user: one notch each
// time their distance has grown by kPinchRatio since the pinch began, and back when they
// come together again.
struct PinchTravel {
  double startDistance = 0;  // CSS pixels between the fingers when the pinch began
  int notchesGiven = 0;
};

constexpr double kPinchRatio = 1.5;

void StartPinch(PinchTravel& pinch, double distance);
// The notches since the last call (> 0 apart: zoom in).
int TakePinchNotches(PinchTravel& pinch, double distance);
