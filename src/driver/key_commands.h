#pragma once
// The commands: the routines of the table of commands (panels/command_table.h), the
// settings they change and what they redraw, and the keys of each mode run through the
// table. A key without a command in the mode does nothing.
#include <cstdint>

#include "screen/input.h"
#include "screen/program_mode.h"

// The command of the key in the activity, when it acts there; false when none does.
bool RunCommandIn(Activity activity, KeyCode code);

// The command of the key as the normal mode runs it (without the view-change check).
void CarryOutCommand(KeyCode code);

// A key of the normal mode, from the keyboard or from a gesture that means it: it is the
// pass's key (lastKey), its command runs, and the view-change check follows.
void RunCommandKey(KeyCode code);

// A key of the Kepler test: only the commands the table lets act in it (F, which ends the
// test, and the tables' T and M); Esc ends the program in the main loop's end test, as it
// is the pass's key.
void RunKeplerKey(KeyCode code);

// A key of demo mode: D's command goes back to the normal mode; any other key stays in
// lastKey and ends the program.
void RunDemoKey(KeyCode code);

// The picture on the screen was drawn with the angles of the last snapshot; once they
// differ, it no longer matches and goes. Until the next step this repeats after every key.
void CheckViewChange();

void SelectNextBody();      // Tab
void SelectPreviousBody();  // Shift-Tab
// A click on body i: as Tab, landing on i. Nothing when i is already selected or no body.
void SelectBody(int16_t i);
void LongerTimeStep();      // "+": two hours more
void ShorterTimeStep();     // "-": two hours less, down through 0
void ToggleVectors();       // V
void ToggleCentring();      // Z
void ToggleLightHorizon();  // L
void ToggleOrbitLines();    // B: the lines already drawn stay
void ToggleDemoMode();      // D: the scene on the whole screen, and back
void Redraw();              // N
void ToggleKeplerTest();    // F: starts the swept-area test, and ends it
// K: legend -> first-law page -> third-law page -> legend. Back at the legend it is drawn
// at once; a page is drawn in full at its next drawing.
void NextControlPage();
// H: (the bodies or a graph) -> the sky strip -> the sky above the place -> the bodies,
// the scene area wiped for the new picture.
void NextSkyPicture();
// E: (any other page) -> the sky from the Earth -> the sky from the place -> legend.
void NextSkyPage();
void DeleteSelectedBody();  // Backspace: nothing with one body left
void ZoomIn();              // "<": stops at 10^7 metres per pixel
void ZoomOut();             // ">"
void TurnW1Forward();       // 7, and the five other turns by 9 degrees
void TurnW1Back();          // 9
void TurnW2Forward();       // 4
void TurnW2Back();          // 6
void TurnW3Forward();       // 1
void TurnW3Back();          // 3
