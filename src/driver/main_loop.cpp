#include "driver/main_loop.h"

#include "base/vector.h"
#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/pacing.h"
#include "driver/pointer_input.h"
#include "driver/screen_areas.h"
#include "export/animation_recording.h"
#include "export/body_recording.h"
#include "export/moment_table.h"
#include "graphs/graph_picture.h"
#include "graphs/graph_samples.h"
#include "kepler/kepler_pages.h"
#include "kepler/periods.h"
#include "kepler/swept_area.h"
#include "panels/command_table.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "panels/object_panel.h"
#include "planetarium/sky_pages.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/sky_trails.h"
#include "screen/backend.h"
#include "screen/graphics.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/scene.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

// Wait and pump: the backend's events go into the input ring. Paused, the pass sleeps on
// them until a key resumes or → lets this pass through; otherwise it only polls.
void WaitAndPump() {
  HoldWhilePaused();
  PumpInput();
}

// Keys come before steps: a step only when nothing more waits and the pause holds none;
// with a pace, after the wait for its time, which input arriving ends (the step is skipped,
// and the input's pass comes first).
bool StepComes() { return !InputWaiting() && !StepHeld() && WaitForStepTime(); }

// Present: what the pass drew goes to the window. At once when it took input (what a key
// did shows within its pass) or when the loop sleeps next (a pace, the pause); otherwise
// at most once a frame interval, since presenting costs more than a pass. Of several
// steps a pace takes at once, the last one's picture is shown.
void Present(bool tookInput) {
  if (tookInput || Paused()) {
    PresentNow();
  } else if (driver.framesPerSecond > 0) {
    if (!MoreStepsThisWake()) PresentNow();  // else the next step follows at once
  } else {
    PresentIfDue();
  }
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
  if (mode.activity == Activity::kDemo) return driver.lastKey != 0;
  return driver.lastKey == kEscape;
}

namespace {

// The bodies as they stand, drawn; measure: the swept-area test takes its step too.
void DrawMoment(bool measure) {
  view.vectorKeyRead = CommandOfKey(driver.lastKey) == CommandOfKey('V');  // V, v, Shift+F3
  if (view.centring) CentreOnSelected();
  // Each of the three draws its own part of the screen and clears only its own flags, so
  // their order changes no picture: the date line, the object panel below it (not in demo
  // mode, which shows the date alone), the scene.
  DrawDate();
  if (mode.activity != Activity::kDemo) ObjectPanel();
  // The first law's ellipse goes under the bodies; the page it belongs to, like the
  // swept-area test's panel, after the scene.
  // The shown moment's directions from the Earth go into the trails first, so that a sky
  // picture shows its own moment's point.
  NoteSkyTrails();
  if (SceneShowsBodies()) {
    DrawOrbitPicture();
    DrawScene();
  }
  DrawSkyPicture();
  if (measure && mode.activity == Activity::kKeplerTest) KeplerStep();
  DrawControlPage();
  DrawSkyPage();
  // A graph in the scene's place: its samples include the moment just drawn.
  if (measure) SampleGraphs();
  DrawGraphPicture();
}

}  // namespace

// Drawing comes before the physics: the screen shows the state before the latest step.
void SimulationStep() {
  RecycleAsteroids();
  DrawMoment(true);
  // The tables take the moment just drawn.
  SaveRequestedMomentTable();
  RecordStep(sim.timeStep);
  RecordAnimationStep();
  SnapshotAndIntegrate();
}

namespace {

// The key for the handler of the state the program is in.
void RunKeyOfActivity(KeyCode code) {
  switch (mode.activity) {
    case Activity::kKeplerTest: RunKeplerKey(code); break;
    case Activity::kNormal: RunCommandKey(code); break;
    case Activity::kDemo: RunDemoKey(code); break;
  }
}

// While paused the screen shows the moment before the latest step: the snapshot's bodies
// at the date the line shows. A command that acts while paused acts on that moment, which
// is drawn again when the selection changed and which a table asked for takes;
// the steps then go on from where they stood. Before the first picture there is no such
// moment, and the command only acts.
void RunPausedKey(KeyCode code) {
  if (dateLine.shown.month == 0) {
    RunKeyOfActivity(code);
    return;
  }
  const BodyTable next = table.bodies;
  const int16_t nextCount = table.bodyCount;
  const SimDate nextDate = date;
  table.bodies = table.savedBodies;
  table.bodyCount = table.savedBodyCount;
  date = dateLine.shown;
  const int16_t selected = view.selectedBody;
  RunKeyOfActivity(code);
  // Drawn over, the picture would lose the trails' last pixels under the discs: it is drawn
  // again only when the selection changed it. The bodies stand where they were drawn, or
  // where the centring moves them on the scene it wiped: nothing is erased first.
  Vec3 shift;
  if (view.selectedBody != selected) {
    const Vec3 before = table.bodies[1].position;
    if (view.centring) CentreOnSelected();
    VecSub(shift, before, table.bodies[1].position);
    table.savedBodies = table.bodies;
    DrawMoment(false);
  }
  SaveRequestedMomentTable();
  // The centring's move goes with the bodies of the next step too.
  table.savedBodies = table.bodies;
  table.bodies = next;
  for (int16_t i = 1; i <= nextCount; ++i) {
    VecSub(table.bodies[i].position, table.bodies[i].position, shift);
  }
  table.bodyCount = nextCount;
  date = nextDate;
}

}  // namespace

void SnapshotAndIntegrate() {
  const Real dt = sim.timeStep;
  TakeSnapshot();
  sim.stepRoutine();
  AdvancePeriodCounts(dt);
  AdvanceGraphClock(dt);
}

// A state left by one handler (F ending the Kepler test, D entering demo mode) lets the
// next one read a further waiting key at once.
bool ReadPassInput() {
  driver.lastKey = 0;
  // A pointer event that runs a command (a wheel notch, a drag step, a click) is the
  // pass's command, in place of a key.
  bool tookPointerEvents = false;
  KeyCode pausedKey = 0;
  if (Paused() && NextPausedKey(pausedKey)) {
    RunPausedKey(pausedKey);
    return true;
  }
  if (TakePointerInput(tookPointerEvents)) return true;
  if (!KeyWaiting()) return tookPointerEvents;
  if (mode.activity == Activity::kKeplerTest) RunKeplerKey(NextKey());
  if (mode.activity == Activity::kNormal && KeyWaiting()) RunCommandKey(NextKey());
  if (mode.activity == Activity::kDemo && KeyWaiting()) RunDemoKey(NextKey());
  return true;
}

// The switches of the touch bar's buttons as they stand (V, L, B, Z).
void ShowTouchSwitches() {
  for (const Command& command : Commands()) {
    if (command.legend.flag != nullptr && !command.touch.id.empty()) {
      PlatformShowTouchSwitch(command.touch.id, command.legend.flag());
    }
  }
}

bool MainLoopPass() {
  WaitAndPump();
  const bool tookInput = ReadPassInput();
  PlatformShowInputMode(mode);
  ShowTouchSwitches();
  // What the input did shows at once, also when the pace's wait for the step follows.
  if (tookInput) PresentNow();
  if (StepComes()) SimulationStep();
  Present(tookInput);
  driver.largestFreeBlock = LargestFreeBlock();
  return PassEnds();
}

void RunMainLoop() {
  while (!MainLoopPass()) {
  }
}
