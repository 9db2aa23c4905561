#include "driver/main_loop.h"

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/pacing.h"
#include "driver/pointer_input.h"
#include "driver/screen_areas.h"
#include "kepler/kepler_state.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "screen/backend.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "screen/pointer.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/scene_frame.h"
#include "view/scene.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kScanShiftTab = 15;

// While the test runs only F acts; Esc ends the program in the end test.
void HandleKeplerKey() {
  lastKey = UpperCase(NextKey());
  if (lastKey != 'F') return;
  KeplerFinish();
  lastKey = 0;  // the F counts for nothing else in this pass
}

// The picture on the screen was drawn with the angles of the last snapshot; once they
// differ, it no longer matches and goes. Until the next step this repeats after every key.
void CheckViewChange() {
  if (angleW1 != previousAngleW1 || angleW2 != previousAngleW2 || angleW3 != previousAngleW3) {
    WipeSceneArea();
    ControlPanel();
    clearPending = true;
  }
}

// An extended key is 0 and its scan code; the scan code goes through the same table, so
// that F2 (60) acts as "<" and F4 (62) as ">". Shift-Tab (0, 15) is known only here.
void HandleCommandKey() {
  lastKey = NextKey();
  if (lastKey == 0 && KeyWaiting()) {
    lastKey = NextKey();
    if (lastKey == kScanShiftTab) SelectPreviousBody();
  }
  CarryOutCommand(lastKey);
  CheckViewChange();
}

// D goes back to the normal state; any other key stays in lastKey and ends the program.
// An extended key's 0 ends nothing; its scan code comes in the next pass.
void HandleDemoKey() {
  lastKey = NextKey();
  if (UpperCase(lastKey) != 'D') return;
  demoMode = false;
  centreX = kSceneCentreX;
  ClearScreen();
  ControlPanel();
  clearPending = true;
  DrawSeparatorLine();
}

}  // namespace

void TakeSnapshot() {
  savedBodyCount = bodyCount;
  savedBodies = bodies;
  previousAngleW1 = angleW1;
  previousAngleW2 = angleW2;
  previousAngleW3 = angleW3;
  previousLightHorizon = lightHorizon;
}

bool PassEnds() {
  if (demoMode) return lastKey != 0;
  return lastKey == kEsc;
}

// Drawing comes before the physics: the screen shows the state before the latest step.
void SimulationStep() {
  viewSettings.vectorKeyRead = lastKey == 'V' || lastKey == 'v';
  RecycleAsteroids();
  if (centring) CentreOnSelected();
  // Each of the three draws its own part of the screen and clears only its own flags, so
  // their order changes no picture: the date line, the object panel below it (not in demo
  // mode, which shows the date alone), the scene.
  DrawDate();
  if (!demoMode) ObjectPanel();
  DrawScene();
  if (keplerActive) KeplerStep();
  SnapshotAndIntegrate();
}

void SnapshotAndIntegrate() {
  TakeSnapshot();
  IntegrationStep();
}

// The flags are tested before the keyboard, so that a pass asks it only what it needs.
// A state left by one handler lets the next one read a further waiting key at once.
void ReadPassKeys() {
  lastKey = 0;
  // A pointer command (a click that selects a body) is the pass's command, in place of a key.
  if (TakePointerInput()) {
    CheckViewChange();
    return;
  }
  if (!demoMode && keplerActive && KeyWaiting()) HandleKeplerKey();
  if (!demoMode && !keplerActive && KeyWaiting()) HandleCommandKey();
  if (demoMode && KeyWaiting()) HandleDemoKey();
}

namespace {
bool InputWaiting() { return KeyWaiting() || PointerEventDue(); }
}  // namespace

bool MainLoopPass() {
  HoldWhilePaused();
  ReadPassKeys();
  if (!InputWaiting() && !StepHeld() && WaitForStepTime()) SimulationStep();
  // What a key or click did goes to the screen now, not at the next frame.
  PresentInputEffects();
  largestFreeBlock = LargestFreeBlock();
  return PassEnds();
}

void RunMainLoop() {
  while (!MainLoopPass()) {
  }
}
