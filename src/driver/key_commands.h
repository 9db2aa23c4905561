#pragma once
// The commands of the normal state, chosen by the upper-case form of a key code: the
// settings they change and what they redraw. A code without a command does nothing.
#include <cstdint>

// Only the letters a to z change.
uint8_t UpperCase(uint8_t code);

// The command of the key table for code (upper-cased here). Shift-Tab has no code of its
// own: the main loop calls SelectPreviousBody when it reads 0 and then 15.
void CarryOutCommand(uint8_t code);

void SelectNextBody();      // Tab
void SelectPreviousBody();  // Shift-Tab
// A click on body i: as Tab, landing on i. Nothing when i is already selected or no body.
void SelectBody(int16_t i);
void ZoomIn();              // "<": stops at 10^7 metres per pixel
void ZoomOut();             // ">"
void DeleteSelectedBody();  // Backspace: nothing with one body left
