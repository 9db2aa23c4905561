#pragma once
// The program's input: one ring of events in the order the user made them. A backend
// turns its window's keys, pointer and close into events and posts each through PostInput;
// the driver reads them in turn. Keys are PC key codes: printable keys their character
// (case kept, code page 437), Tab 9, Backspace 8, Enter 13, Esc 27; an extended key is one
// code above them all, ExtendedKey(its PC scan code) (Shift-Tab: ExtendedKey(15)), so that
// no scan code can be taken for a character. Pointer places are framebuffer pixels.
//
// The Pause key freezes the program here, as the PC's did: while paused, → lets one pass
// through at a time, a key whose command acts while paused (the link, the table, the
// selection) waits apart for a pass without a step, any other key resumes and is swallowed,
// and the pointer is ignored.
#include <cstdint>

// A key as the program reads it: a character 0..255, or an extended key.
using KeyCode = uint16_t;
constexpr KeyCode kExtendedKeys = 0x100;  // every extended key's code is this plus its scan code
constexpr KeyCode ExtendedKey(uint8_t scanCode) { return kExtendedKeys | scanCode; }
constexpr bool IsExtendedKey(KeyCode code) { return code >= kExtendedKeys; }
constexpr KeyCode kEscape = 27;  // Esc, which a closed window reads as too

// Shift with the left button is reported as the right one.
enum class PointerButton : uint8_t { kLeft, kRight };

// A press and its release at most this far apart (in x and in y) are a click, not a drag.
constexpr int16_t kClickSlop = 4;

enum class InputKind : uint8_t {
  kKey,          // code: the character
  kExtendedKey,  // code: the scan code
  kPress,        // button at (x, y)
  kMotion,       // to (x, y), while a button is held
  kRelease,      // button at (x, y)
  kCancel,       // the press ends as neither click nor drag (a second finger, the system)
  kWheel,        // notches at (x, y), > 0 away from the user
  kPause,        // the Pause key (or Ctrl+S): freezes, or resumes
  kQuit,         // the window was closed
};

struct InputEvent {
  InputKind kind = InputKind::kKey;
  uint8_t code = 0;
  PointerButton button = PointerButton::kLeft;
  int16_t x = 0;  // outside 0..639 x 0..479 on the window's black border
  int16_t y = 0;
  int16_t notches = 0;
};

constexpr InputEvent KeyInput(uint8_t code) { return {InputKind::kKey, code}; }
constexpr InputEvent ExtendedKeyInput(uint8_t scanCode) {
  return {InputKind::kExtendedKey, scanCode};
}
constexpr InputEvent PressInput(int16_t x, int16_t y, PointerButton button) {
  return {InputKind::kPress, 0, button, x, y};
}
constexpr InputEvent MotionInput(int16_t x, int16_t y) {
  return {InputKind::kMotion, 0, PointerButton::kLeft, x, y};
}
constexpr InputEvent ReleaseInput(int16_t x, int16_t y, PointerButton button) {
  return {InputKind::kRelease, 0, button, x, y};
}
constexpr InputEvent CancelInput() { return {InputKind::kCancel}; }
constexpr InputEvent WheelInput(int16_t x, int16_t y, int16_t notches) {
  return {InputKind::kWheel, 0, PointerButton::kLeft, x, y, notches};
}
constexpr InputEvent PauseInput() { return {InputKind::kPause}; }
constexpr InputEvent QuitInput() { return {InputKind::kQuit}; }

// The one way in, for the backends. The pause filter stands here: what a paused program
// must not see never enters the ring. Motion, a release and a cancel count only while a
// button is held. A full ring drops the event. After a quit a key is always waiting and
// it is Esc, so the program ends in every mode, also while it waits or is paused.
void PostInput(const InputEvent& event);

// Reading, in the ring's order.
bool InputWaiting();  // anything to read, or the window was closed
bool KeyWaiting();    // the next thing to read is a key
// Waits for a key, dropping pointer events on the way; 27 (Esc) once the window is closed.
KeyCode NextKey();
// Takes the next event when it is a pointer event; false when a key comes first or
// nothing waits.
bool NextPointerEvent(InputEvent& event);
bool QuitRequested();
// The key NextKey would take now, left waiting; 0 when the next thing to read is no key.
KeyCode WaitingKey();
// Drops everything waiting; a closed window stays closed.
void DropInput();

// Handing the backend's events to the ring: PumpInput only polls; WaitForInput sleeps until
// input waits, the program was paused, or timeoutMs milliseconds have passed (negative: no
// limit), and says whether input waits.
void PumpInput();
bool WaitForInput(int32_t timeoutMs);

// Waits for a key or a click (a press and its release close to it) and takes it; other
// pointer events are dropped on the way.
void WaitForKeyOrClick();

// Pause (mode.paused). Paused() is true from the Pause key until a key resumes; a pass
// let through by → sees it true as well. HoldWhilePaused, at the start of every pass,
// sleeps on the backend's events while paused, unless → lets this pass through.
void HoldWhilePaused();
bool Paused();
bool StepHeld();  // paused, and this pass is not the one → let through: no step

// Takes the key typed while paused whose command acts while paused; false when none waits.
// Resuming puts those not taken at the end of the ring, after the keys typed before.
bool NextPausedKey(KeyCode& code);

// The ring and what the filter at its entry keeps: the surface's state, not the program's
// (a restart keeps the keys typed after R). The pause it sets is the program's mode's.
constexpr int kInputRingSize = 256;
constexpr int kMostPausedKeys = 8;
struct InputRing {
  InputEvent events[kInputRingSize] = {};
  int head = 0;                // next event to read
  int count = 0;               // events waiting
  bool quit = false;           // the window was closed
  bool buttonHeld = false;     // a press entered the ring and its release not yet
  int passesGranted = 0;       // -> pressed while paused: passes still to let through
  bool inGrantedPass = false;  // this pass is one of them
  // The keys that act while paused, as the driver's table of commands says; none: every
  // key resumes.
  bool (*actsWhilePaused)(KeyCode) = nullptr;
  KeyCode pausedKeys[kMostPausedKeys] = {};  // typed while paused, acting: oldest first
  int pausedKeyCount = 0;
};
extern InputRing input;

void ResetInput();  // an empty ring, no quit, not paused, no button held (tests)

// The driver names the keys that act while paused, once its table of commands stands.
void SetKeysActingWhilePaused(bool (*acts)(KeyCode));
