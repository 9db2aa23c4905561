/*
 * Queues the backend's events in one ring and hands them out in the order they came. PostInput
 * deals with quit, pause and stray pointer events first; NextKey and NextPointerEvent then take
 * from the head, and the waiting functions pump the backend when nothing is there. The pause is
 * kept beside the ring: HoldWhilePaused has to run at the start of a pass, since it alone turns a
 * granted → into a pass that may step.
 */
#include "screen/input.h"

#include <cstdlib>

#include "screen/backend.h"
#include "screen/scan_codes.h"

namespace {

constexpr int kRingSize = 256;
InputEvent ring[kRingSize];
int head = 0;   // next event to read
int count = 0;  // events waiting
// The head is an extended key whose 0 has been read: its scan code comes next.
bool scanCodeNext = false;

bool quit = false;
bool buttonHeld = false;  // a press entered the ring and its release not yet

bool paused = false;
int passesGranted = 0;  // → pressed while paused: passes still to let through
bool inGrantedPass = false;

// Index 0 is the oldest event; with head at 250, index 10 wraps to slot 4.
InputEvent& Slot(int index) { return ring[(head + index) % kRingSize]; }

void Push(const InputEvent& event) {
  // Motion after motion needs only its latest place: a long drag takes one slot.
  if (event.kind == InputKind::kMotion && count > 0 && Slot(count - 1).kind == InputKind::kMotion) {
    // Only the newest event is replaced, so motion never moves across a key or a press, and this
    // works in a full ring too.
    Slot(count - 1) = event;
    return;
  }
  if (count == kRingSize) return;
  Slot(count) = event;
  ++count;
}

void Pop() {
  head = (head + 1) % kRingSize;
  --count;
  // The mark belongs to the event just removed; left set, it would cost the next extended key its
  // leading 0.
  scanCodeNext = false;
}

bool IsKey(const InputEvent& event) {
  return event.kind == InputKind::kKey || event.kind == InputKind::kExtendedKey;
}

void SetPaused(bool on) {
  if (paused == on) return;
  paused = on;
  // Unused passes must not carry over into the next pause.
  if (!on) passesGranted = 0;
  PlatformShowPaused(on);
}

// While paused: → lets a pass through (two at most may wait), any other key resumes and
// is swallowed, the pointer is ignored.
void WhilePaused(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::kKey: SetPaused(false); break;
    case InputKind::kExtendedKey:
      if (event.code != kScanRight) {
        SetPaused(false);
      } else if (passesGranted < 2) {
        ++passesGranted;
      }
      break;
    default: break;
  }
}

}  // namespace

void PostInput(const InputEvent& event) {
  if (event.kind == InputKind::kQuit) {
    // Kept outside the ring, so neither a full ring nor a pause can lose it.
    quit = true;
    return;
  }
  if (event.kind == InputKind::kPause) {
    SetPaused(!paused);
    return;
  }
  if (paused) {
    WhilePaused(event);
    return;
  }
  switch (event.kind) {
    case InputKind::kPress: buttonHeld = true; break;
    case InputKind::kMotion:
      if (!buttonHeld) return;
      break;
    case InputKind::kRelease:
    case InputKind::kCancel:
      if (!buttonHeld) return;
      buttonHeld = false;
      break;
    case InputKind::kWheel:
      if (event.notches == 0) return;
      break;
    default: break;
  }
  Push(event);
}

bool InputWaiting() { return count > 0 || quit; }

// Quit counts as a key only once the ring is empty, so a pointer event at the head is still read
// first.
bool KeyWaiting() { return (count > 0 && IsKey(Slot(0))) || (count == 0 && quit); }

bool QuitRequested() { return quit; }

uint8_t NextKey() {
  for (;;) {
    while (count > 0 && !IsKey(Slot(0))) Pop();
    if (count > 0) break;
    if (quit) return 27;
    PlatformPumpEvents(-1);
  }
  const InputEvent& event = Slot(0);
  // An extended key takes two calls: Shift-Tab gives 0 and stays at the head, then gives 15 and is
  // removed.
  if (event.kind == InputKind::kExtendedKey && !scanCodeNext) {
    scanCodeNext = true;
    return 0;
  }
  const uint8_t code = event.code;
  Pop();
  return code;
}

bool NextPointerEvent(InputEvent& event) {
  if (count == 0 || IsKey(Slot(0))) return false;
  event = Slot(0);
  Pop();
  return true;
}

void PumpInput() { PlatformPumpEvents(0); }

bool WaitForInput(int32_t timeoutMs) {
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
      // With a slop of 4, a press at (100, 100) and a release at (104, 97) end the wait; a release
      // at (105, 100) does not.
      if (event.kind == InputKind::kRelease && pressed &&
          std::abs(event.x - press.x) <= kClickSlop && std::abs(event.y - press.y) <= kClickSlop) {
        return;
      }
    }
    if (!InputWaiting()) PlatformPumpEvents(-1);
  }
}

void HoldWhilePaused() {
  inGrantedPass = false;
  while (paused && passesGranted == 0 && !quit) PlatformPumpEvents(-1);
  // The wait also ends on a resume or a quit, so a pass is spent only if the pause still holds and
  // one was granted.
  if (paused && passesGranted > 0) {
    --passesGranted;
    inGrantedPass = true;
  }
}

bool Paused() { return paused; }
bool StepHeld() { return paused && !inGrantedPass; }

void ResetInput() {
  head = 0;
  count = 0;
  scanCodeNext = false;
  quit = false;
  buttonHeld = false;
  paused = false;
  passesGranted = 0;
  inGrantedPass = false;
}
