#pragma once
// The keyboard as the program reads it: one byte a key. Printable keys give their
// character (case kept), Tab 9, Backspace 8, Enter 13, Esc 27; an extended key gives 0
// and then its PC scan code (Shift-Tab: 0, 15). Reading a key also shows what has been
// drawn: the picture is presented while the program polls and before it waits.
#include <cstdint>

bool KeyWaiting();  // never waits
uint8_t NextKey();  // waits for a key; after the window is closed, always 27 (Esc)

// Waits until a key is waiting or timeoutMs milliseconds have passed (the driver's
// pace between steps). True when a key is waiting.
bool WaitForKey(int32_t timeoutMs);

// For the platform backends.
void PostKey(uint8_t code);
void PostExtendedKey(uint8_t scanCode);  // 0 and the scan code, never split by a full queue
// The window was closed: from now on a key is always waiting and it is Esc, so the
// program ends in every mode, also while it waits for a key.
void PostQuit();
bool QuitRequested();

void ResetKeyboard();  // empty queue, no quit (tests)
