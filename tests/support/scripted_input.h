#pragma once
// What a user does, scripted for the tests as a window would post it into the input ring.
#include <cstdint>

#include "screen/input.h"

inline void PostKey(uint8_t code) { PostInput(KeyInput(code)); }
inline void PostExtendedKey(uint8_t scanCode) { PostInput(ExtendedKeyInput(scanCode)); }
inline void PostPauseKey() { PostInput(PauseInput()); }
inline void PostQuit() { PostInput(QuitInput()); }  // the window closed
inline void PostPointerPress(int16_t x, int16_t y, PointerButton button) {
  PostInput(PressInput(x, y, button));
}
inline void PostPointerMotion(int16_t x, int16_t y) { PostInput(MotionInput(x, y)); }
inline void PostPointerRelease(int16_t x, int16_t y, PointerButton button) {
  PostInput(ReleaseInput(x, y, button));
}
inline void PostPointerCancel() { PostInput(CancelInput()); }
inline void PostWheel(int16_t x, int16_t y, int16_t notches) {
  PostInput(WheelInput(x, y, notches));
}
