#include "driver/main_loop.h"

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/pacing.h"
#include "driver/pointer_input.h"
#include "driver/screen_areas.h"
#include "kepler/kepler_pages.h"
#include "kepler/kepler_state.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "screen/backend.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "screen/pointer.h"
#include "screen/scan_codes.h"
#include "sim/body_table.h"
#include "sim/gravity.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/scene.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kEsc = 27;

// While the test runs only F acts; Esc ends the program in the end test.
void HandleKeplerKey() {
  driver.lastKey = UpperCase(NextKey());
  if (driver.lastKey != 'F') return;
  KeplerFinish();
  driver.lastKey = 0;  // the F counts for nothing else in this pass
}

// The picture on the screen was drawn with the angles of the last snapshot; once they
// differ, it no longer matches and goes. Until the next step this repeats after every key.
void CheckViewChange() {
  if (view.angleW1 != view.previousAngleW1 || view.angleW2 != view.previousAngleW2 ||
      view.angleW3 != view.previousAngleW3) {
    WipeSceneArea();
    ControlPanel();
    RequestFullObjectPanel();
  }
}

// An extended key is 0 and its scan code; the scan code goes through the same table, so
// that F2 (60) acts as "<" and F4 (62) as ">". Shift-Tab (0, 15) is known only here.
void HandleCommandKey() {
  driver.lastKey = NextKey();
  if (driver.lastKey == 0 && KeyWaiting()) {
    driver.lastKey = NextKey();
    if (driver.lastKey == kScanShiftTab) SelectPreviousBody();
  }
  CarryOutCommand(driver.lastKey);
  CheckViewChange();
}

// D goes back to the normal state; any other key stays in lastKey and ends the program.
// An extended key's 0 ends nothing; its scan code comes in the next pass.
void HandleDemoKey() {
  driver.lastKey = NextKey();
  if (UpperCase(driver.lastKey) != 'D') return;
  view.demoMode = false;
  frame.centreX = kSceneCentreX;
  ClearScreen();
  ControlPanel();
  RequestFullObjectPanel();
  DrawSeparatorLine();
}

}  // namespace

void TakeSnapshot() {
  table.savedBodyCount = table.bodyCount;
  table.savedBodies = table.bodies;
  view.previousAngleW1 = view.angleW1;
  view.previousAngleW2 = view.angleW2;
  view.previousAngleW3 = view.angleW3;
  view.previousLightHorizon = view.lightHorizon;
}

bool PassEnds() {
  if (view.demoMode) return driver.lastKey != 0;
  return driver.lastKey == kEsc;
}

// Drawing comes before the physics: the screen shows the state before the latest step.
void SimulationStep() {
  view.vectorKeyRead = UpperCase(driver.lastKey) == 'V';
  RecycleAsteroids();
  if (view.centring) CentreOnSelected();
  // Each of the three draws its own part of the screen and clears only its own flags, so
  // their order changes no picture: the date line, the object panel below it (not in demo
  // mode, which shows the date alone), the scene.
  DrawDate();
  if (!view.demoMode) ObjectPanel();
  // The first law's ellipse goes under the bodies; the page it belongs to, like the
  // swept-area test's panel, after the scene.
  DrawOrbitPicture();
  DrawScene();
  if (kepler.keplerActive) KeplerStep();
  DrawControlPage();
  SnapshotAndIntegrate();
}

void SnapshotAndIntegrate() {
  const Real dt = sim.timeStep;
  TakeSnapshot();
  IntegrationStep();
  AdvancePeriodCounts(dt);
}

// The flags are tested before the keyboard, so that a pass asks it only what it needs.
// A state left by one handler lets the next one read a further waiting key at once.
void ReadPassKeys() {
  driver.lastKey = 0;
  // A pointer command (a click that selects a body) is the pass's command, in place of a key.
  if (PointerInputSelectedBody()) {
    CheckViewChange();
    return;
  }
  if (!view.demoMode && kepler.keplerActive && KeyWaiting()) HandleKeplerKey();
  if (!view.demoMode && !kepler.keplerActive && KeyWaiting()) HandleCommandKey();
  if (view.demoMode && KeyWaiting()) HandleDemoKey();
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
  driver.largestFreeBlock = LargestFreeBlock();
  return PassEnds();
}

void RunMainLoop() {
  while (!MainLoopPass()) {
  }
}
