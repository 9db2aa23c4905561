#pragma once
// The commands of the normal state, chosen by the upper-case form of a key code: the
// settings they change and what they redraw. A code without a command does nothing.
#include <cstdint>

// Only the letters a to z change.
uint8_t UpperCase(uint8_t code);

// The command of the key table for code (upper-cased here). Shift-Tab has no code of its
// own: RunCommandKey knows it as the extended key 15.
void CarryOutCommand(uint8_t code);

// A key of the normal state, from the keyboard or from a gesture that means it: it is the
// pass's key (lastKey), its command runs, and the view-change check follows. An extended
// key's scan code goes through the same table: F2 (60) acts as "<" and F4 (62) as ">".
void RunCommandKey(uint8_t code, bool extended);

// A key of the Kepler test: only F acts, and ends the test; Esc ends the program in the
// main loop's end test, as it is the pass's key.
void RunKeplerKey(uint8_t code);

// The picture on the screen was drawn with the angles of the last snapshot; once they
// differ, it no longer matches and goes. Until the next step this repeats after every key.
void CheckViewChange();

void SelectNextBody();      // Tab
void SelectPreviousBody();  // Shift-Tab
// A click on body i: as Tab, landing on i. Nothing when i is already selected or no body.
void SelectBody(int16_t i);
void ZoomIn();              // "<": stops at 10^7 metres per pixel
void ZoomOut();             // ">"
void DeleteSelectedBody();  // Backspace: nothing with one body left
