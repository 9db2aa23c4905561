#pragma once
// The pointer beside the keyboard: a mouse or a touch screen, as presses, motion, releases
// and wheel notches in framebuffer pixels. A backend posts them into a small fixed queue;
// the driver takes each in its turn among the keys (after every key that came before it)
// and turns it into a key code or a command of its own. A wheel notch has a place too: it
// zooms only over the scene.
#include <cstdint>

// Shift with the left button is reported as the right one.
enum class PointerButton : uint8_t { kLeft, kRight };

// A press and its release at most this far apart (in x and in y) are a click, not a drag.
constexpr int16_t kClickSlop = 4;

enum class PointerEventKind : uint8_t { kPress, kMotion, kRelease, kCancel, kWheel };

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::kMotion;
  PointerButton button = PointerButton::kLeft;  // press and release
  int16_t x = 0;                                // framebuffer pixels; outside 0..639 x 0..479
  int16_t y = 0;                                // on the window's black border
  int16_t notches = 0;                          // wheel: > 0 away from the user
};

// For the platform backends. Motion counts only while a button is held; while the program
// is paused, the pointer is ignored.
void PostPointerPress(int16_t x, int16_t y, PointerButton button);
void PostPointerMotion(int16_t x, int16_t y);
void PostPointerRelease(int16_t x, int16_t y, PointerButton button);
// The press ends without a release: neither a click nor more of a drag (a touch screen's
// second finger, or the system taking the touch for itself).
void PostPointerCancel();
void PostWheel(int16_t x, int16_t y, int16_t notches);  // > 0: away from the user

// True when a pointer event has its turn: every key posted before it has been read.
bool PointerEventDue();
bool PointerEventQueued();  // any, its turn or not
// Takes the event that has its turn; false when none has.
bool NextPointerEvent(PointerEvent& event);

// Waits for a key or a click (a press and its release close to it) and takes it: a key is
// read, other pointer events are dropped on the way.
void WaitForKeyOrClick();

void ResetPointer();  // empty queue (tests)
