#pragma once
// The keyboard as the program reads it: one byte a key. Printable keys give their
// character (case kept), Tab 9, Backspace 8, Enter 13, Esc 27; an extended key gives 0
// and then its PC scan code (Shift-Tab: 0, 15). Reading a key also shows what has been
// drawn: the picture is presented while the program polls and before it waits.
//
// The Pause key freezes the program here, as the PC's did: HoldWhilePaused, at the start
// of every pass of the main loop, sleeps until a key arrives. Then → (0, 77) lets exactly
// one pass through and freezes again; any other key resumes and is swallowed.
#include <cstdint>

bool KeyWaiting();  // never waits
uint8_t NextKey();  // waits for a key; after the window is closed, always 27 (Esc)

// Waits until a key or a pointer event is waiting, the program was paused, or timeoutMs
// milliseconds have passed (the driver's pace between steps). True unless the time ran out.
bool WaitForKey(int32_t timeoutMs);

// Keys that a pointer gesture stands for (a legend click, a drag step, a wheel notch): read
// before the keys waiting in the queue, which came after the gesture.
void PostGestureKey(uint8_t code);
void PostGestureExtendedKey(uint8_t scanCode);
bool GestureKeyWaiting();

// Presents at once when a key or pointer event was taken since the last present: the main
// loop calls it at the end of a pass, so that what a key did is on the screen within the
// pass at every pace.
void PresentInputEffects();
void NoteInputTaken();  // for the pointer queue

// Pause. Paused() is true from the Pause key until a key resumes; a pass let through by →
// sees it true as well, and keys arriving meanwhile still count as keys during a pause.
void HoldWhilePaused();  // sleeps while paused, unless → lets this pass through
bool Paused();
bool StepHeld();  // paused, and this pass is not the one → let through: no step

// For the platform backends.
void PostKey(uint8_t code);
void PostExtendedKey(uint8_t scanCode);  // 0 and the scan code, never split by a full queue
void PostPauseKey();                     // the Pause key or Ctrl+S
// The window was closed: from now on a key is always waiting and it is Esc, so the
// program ends in every mode, also while it waits for a key or is paused.
void PostQuit();
bool QuitRequested();

// Keys posted and read since the reset, gesture keys not counted: the pointer queue's
// measure of which came first.
uint32_t KeysPosted();
uint32_t KeysRead();

void ResetKeyboard();  // empty queues (pointer included), no quit, not paused (tests)
