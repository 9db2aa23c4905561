/*
 * Filters the backend's events into one ring and hands them out in order. PostInput settles quit
 * and pause first, then sends the rest through the pause filter or the button checks to Push. Quit
 * is a flag beside the ring and reads as Esc once the ring is empty. Keys typed while paused
 * become granted passes or wait in pausedKeys, until NextPausedKey takes them or resuming moves
 * them into the ring. HoldWhilePaused opens each pass, because StepHeld answers from the grant it
 * sets.
 */
#include "screen/input.h"

#include <cstdlib>

#include "screen/backend.h"
#include "screen/program_mode.h"
#include "screen/scan_codes.h"

InputRing input;

namespace {

// Counts from the oldest event and wraps: head 250, index 10 is element 4. Slot(input.count) is
// the first free place only while the ring is not full.
InputEvent& Slot(int index) { return input.events[(input.head + index) % kInputRingSize]; }

void Push(const InputEvent& event) {
  // Motion after motion needs only its latest place: a long drag takes one slot.
  if (event.kind == InputKind::kMotion && input.count > 0 &&
      Slot(input.count - 1).kind == InputKind::kMotion) {
    // Stands before the test for a full ring, as replacing needs no new slot.
    Slot(input.count - 1) = event;
    return;
  }
  if (input.count == kInputRingSize) return;
  Slot(input.count) = event;
  ++input.count;
}

void Pop() {
  input.head = (input.head + 1) % kInputRingSize;
  --input.count;
}

bool IsKey(const InputEvent& event) {
  return event.kind == InputKind::kKey || event.kind == InputKind::kExtendedKey;
}

// The code a key event gives: its character, or the extended key of its scan code.
KeyCode KeyCodeOf(const InputEvent& event) {
  return event.kind == InputKind::kExtendedKey ? ExtendedKey(event.code) : event.code;
}

void SetPaused(bool on) {
  if (mode.paused == on) return;
  mode.paused = on;
  if (!on) {
    // Passes not yet used end with the pause; otherwise the next pause would start with them.
    input.passesGranted = 0;
    for (int i = 0; i < input.pausedKeyCount; ++i) {
      const KeyCode code = input.pausedKeys[i];
      // The low byte gives back the scan code: 0x10F becomes 15.
      Push(IsExtendedKey(code) ? ExtendedKeyInput(static_cast<uint8_t>(code & 0xff))
                               : KeyInput(static_cast<uint8_t>(code)));
    }
    input.pausedKeyCount = 0;
  }
  PlatformShowPaused(on);
}

bool ActsWhilePaused(KeyCode code) {
  return input.actsWhilePaused != nullptr && input.actsWhilePaused(code);
}

// While paused: → lets a pass through (two at most may wait), a key that acts while paused
// waits apart (a full list drops it), any other key resumes and is swallowed, the pointer
// is ignored.
void WhilePaused(const InputEvent& event) {
  if (!IsKey(event)) return;
  const KeyCode code = KeyCodeOf(event);
  if (code == ExtendedKey(kScanRight)) {
    if (input.passesGranted < 2) ++input.passesGranted;
  } else if (ActsWhilePaused(code)) {
    if (input.pausedKeyCount < kMostPausedKeys) input.pausedKeys[input.pausedKeyCount++] = code;
  } else {
    SetPaused(false);
  }
}

}  // namespace

void PostInput(const InputEvent& event) {
  // Ahead of the pause test, so that closing the window works while paused too.
  if (event.kind == InputKind::kQuit) {
    input.quit = true;
    return;
  }
  if (event.kind == InputKind::kPause) {
    SetPaused(!mode.paused);
    return;
  }
  if (mode.paused) {
    WhilePaused(event);
    return;
  }
  switch (event.kind) {
    case InputKind::kPress: input.buttonHeld = true; break;
    case InputKind::kMotion:
      if (!input.buttonHeld) return;
      break;
    case InputKind::kRelease:
    case InputKind::kCancel:
      if (!input.buttonHeld) return;
      // Cleared by a cancel as well, so later motion is ignored until the next press.
      input.buttonHeld = false;
      break;
    case InputKind::kWheel:
      if (event.notches == 0) return;
      break;
    default: break;
  }
  Push(event);
}

bool InputWaiting() { return input.count > 0 || input.quit; }

bool KeyWaiting() {
  // Quit counts only with the ring empty; a pointer event in front makes this false even after the
  // window closed.
  return (input.count > 0 && IsKey(Slot(0))) || (input.count == 0 && input.quit);
}

bool QuitRequested() { return input.quit; }

KeyCode NextKey() {
  for (;;) {
    while (input.count > 0 && !IsKey(Slot(0))) Pop();
    if (input.count > 0) break;
    // The flag stays set, so every later call on an empty ring gives Esc again.
    if (input.quit) return kEscape;
    PlatformPumpEvents(-1);
  }
  const KeyCode code = KeyCodeOf(Slot(0));
  Pop();
  return code;
}

bool NextPointerEvent(InputEvent& event) {
  if (input.count == 0 || IsKey(Slot(0))) return false;
  event = Slot(0);
  Pop();
  return true;
}

KeyCode WaitingKey() {
  if (!KeyWaiting()) return 0;
  if (input.count == 0) return kEscape;  // the window was closed
  return KeyCodeOf(Slot(0));
}

void DropInput() {
  input.head = 0;
  input.count = 0;
  // The press may be among the dropped events; its motion and release must not enter without it.
  input.buttonHeld = false;
}

void PumpInput() { PlatformPumpEvents(0); }

bool WaitForInput(int32_t timeoutMs) {
  // A held pass does not sleep here: HoldWhilePaused does the waiting during a pause.
  if (!InputWaiting() && !StepHeld()) PlatformPumpEvents(timeoutMs);
  return InputWaiting();
}

void WaitForKeyOrClick() {
  bool pressed = false;
  InputEvent press;
  for (;;) {
    if (KeyWaiting()) {
      NextKey();
      return;
    }
    InputEvent event;
    while (NextPointerEvent(event)) {
      if (event.kind == InputKind::kPress) {
        pressed = true;
        press = event;
      }
      if (event.kind == InputKind::kCancel) pressed = false;
      // With a press at x 100, a release at 104 is a click; at 105 the wait goes on.
      if (event.kind == InputKind::kRelease && pressed &&
          std::abs(event.x - press.x) <= kClickSlop && std::abs(event.y - press.y) <= kClickSlop) {
        return;
      }
    }
    if (!InputWaiting()) PlatformPumpEvents(-1);
  }
}

void HoldWhilePaused() {
  // A grant lasts one pass, so the previous one ends here.
  input.inGrantedPass = false;
  // A key in pausedKeys also ends the sleep but uses no grant, so StepHeld stays true while the
  // pass handles it.
  while (mode.paused && input.passesGranted == 0 && input.pausedKeyCount == 0 && !input.quit) {
    PlatformPumpEvents(-1);
  }
  if (mode.paused && input.passesGranted > 0) {
    --input.passesGranted;
    input.inGrantedPass = true;
  }
}

bool Paused() { return mode.paused; }

bool NextPausedKey(KeyCode& code) {
  if (input.pausedKeyCount == 0) return false;
  code = input.pausedKeys[0];
  --input.pausedKeyCount;
  for (int i = 0; i < input.pausedKeyCount; ++i) input.pausedKeys[i] = input.pausedKeys[i + 1];
  return true;
}

void SetKeysActingWhilePaused(bool (*acts)(KeyCode)) { input.actsWhilePaused = acts; }
bool StepHeld() { return mode.paused && !input.inGrantedPass; }

void ResetInput() {
  // Also forgets the actsWhilePaused function, which must be set again for keys to act during a
  // pause.
  input = InputRing{};
  mode.paused = false;
}
