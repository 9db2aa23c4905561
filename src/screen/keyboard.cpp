/*
 * Feeds the program key codes from two rings, one for typed keys and one for keys made by pointer
 * gestures, and ties reading them to showing the picture. The posting functions fill the rings or
 * steer the pause; NextKey empties them, gestures first, and presents before it sleeps. Taking
 * input sets a flag that PresentInputEffects later turns into one present. A quit reads as Esc
 * once both rings are empty.
 */
#include "screen/keyboard.h"

#include "screen/backend.h"
#include "screen/pointer.h"
#include "screen/scan_codes.h"
#include "screen/screen_update.h"

namespace {

// A ring of key codes.
template <int kSize>
struct KeyRing {
  uint8_t codes[kSize];
  int head = 0;   // next code to read
  int count = 0;  // codes waiting

  bool HasRoom(int n) const { return count + n <= kSize; }
  void Push(uint8_t code) {
    // Nothing here checks for room: HasRoom must have been true, or the oldest waiting code is
    // overwritten.
    codes[(head + count) % kSize] = code;
    ++count;
  }
  uint8_t Pop() {
    const uint8_t code = codes[head];
    head = (head + 1) % kSize;
    --count;
    return code;
  }
};

KeyRing<256> typed;     // from the backend
KeyRing<256> gestures;  // from pointer gestures: read first (a drag's steps on both axes fit)
// Counts codes of the typed ring, not keys: an extended key adds 2 here and, once read, 2 to
// keysRead, so the two are equal when that ring is empty.
uint32_t keysPosted = 0;
uint32_t keysRead = 0;
bool quit = false;
bool inputTaken = false;  // a key or pointer event was taken since the last present

bool paused = false;
int passesGranted = 0;  // → pressed while paused: passes still to let through
bool inGrantedPass = false;

void SetPaused(bool on) {
  if (paused == on) return;
  paused = on;
  if (!on) passesGranted = 0;
  PlatformShowPaused(on);
}

bool AnyKey() { return typed.count > 0 || gestures.count > 0; }

}  // namespace

void PostKey(uint8_t code) {
  if (paused) {
    SetPaused(false);  // any key but → resumes, and is swallowed
    return;
  }
  if (!typed.HasRoom(1)) return;
  typed.Push(code);
  ++keysPosted;
}

void PostExtendedKey(uint8_t scanCode) {
  if (paused) {
    if (scanCode == kScanRight) {
      if (passesGranted < 2) ++passesGranted;
    } else {
      SetPaused(false);
    }
    return;
  }
  // Both codes go in or neither: a lone 0 would make the next key read as a scan code.
  if (!typed.HasRoom(2)) return;
  typed.Push(0);
  typed.Push(scanCode);
  keysPosted += 2;
}

void PostPauseKey() { SetPaused(!paused); }

void PostGestureKey(uint8_t code) {
  if (gestures.HasRoom(1)) gestures.Push(code);
}

void PostGestureExtendedKey(uint8_t scanCode) {
  if (!gestures.HasRoom(2)) return;
  gestures.Push(0);
  gestures.Push(scanCode);
}

bool GestureKeyWaiting() { return gestures.count > 0; }

void PostQuit() { quit = true; }
bool QuitRequested() { return quit; }

uint32_t KeysPosted() { return keysPosted; }
uint32_t KeysRead() { return keysRead; }

bool KeyWaiting() {
  PresentIfDue();
  PlatformPumpEvents(0);
  return AnyKey() || quit;
}

uint8_t NextKey() {
  if (!AnyKey() && !quit) {
    PresentNow();  // the picture the program waits on
    while (!AnyKey() && !quit) PlatformPumpEvents(-1);
  }
  if (!AnyKey()) return 27;
  inputTaken = true;
  // Gesture codes leave keysRead alone, as they were not counted in keysPosted.
  if (gestures.count > 0) return gestures.Pop();
  ++keysRead;
  return typed.Pop();
}

bool WaitForKey(int32_t timeoutMs) {
  PresentNow();
  // A held step ends the wait as well, so a pause that begins during the pump makes this return
  // true even with no key to read.
  const auto waiting = [] { return AnyKey() || quit || PointerEventQueued() || StepHeld(); };
  if (!waiting()) PlatformPumpEvents(timeoutMs);
  return waiting();
}

void NoteInputTaken() { inputTaken = true; }

void PresentInputEffects() {
  if (!inputTaken) return;
  inputTaken = false;
  PresentNow();
}

void HoldWhilePaused() {
  inGrantedPass = false;
  if (!paused) return;
  // Shows the latest picture before a sleep that has no time limit.
  PresentNow();
  while (paused && passesGranted == 0 && !quit) PlatformPumpEvents(-1);
  if (paused && passesGranted > 0) {
    --passesGranted;
    inGrantedPass = true;
  }
}

bool Paused() { return paused; }
bool StepHeld() { return paused && !inGrantedPass; }

void ResetKeyboard() {
  typed = {};
  gestures = {};
  keysPosted = 0;
  keysRead = 0;
  quit = false;
  inputTaken = false;
  paused = false;
  passesGranted = 0;
  inGrantedPass = false;
  ResetPointer();
}
