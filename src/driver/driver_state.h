#pragma once
// The driver's own globals: the key of the pass, the start options, the pace, the mouse
// press in progress, and the figures it hands to the graphics surface and to the end.
#include <chrono>
#include <cstdint>

#include "driver/start_options.h"
#include "screen/input.h"

// A mouse press in progress, as pointer_input follows it from press to release.
struct PointerPress {
  bool held = false;
  bool inScene = false;  // a press in the scene may become a drag
  bool dragging = false;
  PointerButton button = PointerButton::kLeft;
  int16_t x = 0, y = 0;     // where it went down
  int horizontalSteps = 0;  // turns already given for the way moved so far
  int verticalSteps = 0;

  bool operator==(const PointerPress&) const = default;
};

struct DriverState {
  KeyCode lastKey = 0;           // the key read in this pass, 0 when none
  StartOptions startOptions;     // what the program started from, and R starts from again
  int16_t framesPerSecond = 0;   // steps per second; 0: no pace
  int16_t graphDriver = 0;       // driver code handed to OpenGraphics (VGA)
  int16_t graphMode = 0;         // mode code handed to OpenGraphics (640 x 480, 16 colours)
  int32_t largestFreeBlock = 0;  // largest free block of dynamic memory, written at the end
  std::chrono::steady_clock::time_point nextStep{};  // when the next paced step is due
  int16_t stepsLeftThisWake = 0;  // paced steps still to take before the loop sleeps again
  PointerPress press;             // the mouse press in progress
  uint32_t seed = 0;              // the random numbers' seed of this start, which a link names
  int16_t zoomSteps = 0;          // "<" steps taken since the start minus ">" steps

  bool operator==(const DriverState&) const = default;
};

extern DriverState driver;
