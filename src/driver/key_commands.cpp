/*
 * Carries out the key commands by changing shared settings in view, sim, mode, frame and driver,
 * and then asking for the redrawing that goes with the change. A key enters through RunCommandKey,
 * RunKeplerKey or RunDemoKey, which note it in driver.lastKey before RunCommandIn looks it up in
 * the table of commands and checks its modes. The turns redraw nothing themselves: RunCommandKey
 * follows its command with CheckViewChange, which compares the angles with the previous ones.
 */
#include "driver/key_commands.h"

#include <cmath>

#include "base/vector.h"
#include "driver/driver_state.h"
#include "driver/screen_areas.h"
#include "driver/start_up.h"
#include "kepler/swept_area.h"
#include "panels/command_table.h"
#include "panels/control_page.h"
#include "panels/control_panel.h"
#include "panels/object_panel.h"
#include "planetarium/sky_pictures.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr Real kAngleStep = 0.15707963267948966;  // pi / 20, 9 degrees
constexpr Real kSpeedStep = 7200;                 // two hours

// The scene must be drawn from scratch, and the object panel in full.
void WipeScene() {
  WipeSceneArea();
  RequestFullObjectPanel();
}

void AfterSelectionChange() {
  // A centred picture moves as a whole when another body becomes its centre.
  if (view.centring) WipeScene();
}

void ChangeTimeStep(Real delta) {
  // Summed in Ext and rounded once to Real. From 3600 s one "-" gives -3600 s, and
  // RunToNextEclipse then does nothing.
  sim.timeStep = Real(Ext(sim.timeStep) + delta);  // no bound: 0 and negative steps are taken
  ControlPanel();
}

// The angle is not brought back into one turn: forty steps forwards from 0 give about 2 pi, not 0.
void TurnView(Real& angle, Real delta) { angle = Real(Ext(angle) + delta); }

void EnterDemoMode() {
  mode.activity = Activity::kDemo;
  driver.lastKey = 0;  // D ends nothing
  frame.centreX = static_cast<int16_t>(ScreenMaxX() / 2);
  ClearScreen();
  ForgetSkyPicture();
  RequestFullObjectPanel();
}

void LeaveDemoMode() {
  mode.activity = Activity::kNormal;
  frame.centreX = kSceneCentreX;
  // The clear comes first, as it would wipe the panel and the separator line drawn below.
  ClearScreen();
  ForgetSkyPicture();
  ControlPanel();
  RequestFullObjectPanel();
  DrawSeparatorLine();
}

}  // namespace

void LongerTimeStep() { ChangeTimeStep(kSpeedStep); }
void ShorterTimeStep() { ChangeTimeStep(-kSpeedStep); }

void ToggleVectors() {
  view.showVectors = !view.showVectors;
  if (!view.showVectors) RequestFullObjectPanel();
  ControlPanel();
}

void ToggleCentring() {
  view.centring = !view.centring;
  if (view.centring) {
    // The trails behind the bodies would no longer match the picture.
    if (view.orbitLines) WipeSceneArea();
    RequestFullObjectPanel();
  }
  ControlPanel();
}

void ToggleLightHorizon() {
  view.lightHorizon = !view.lightHorizon;
  ControlPanel();
}

void ToggleOrbitLines() {
  view.orbitLines = !view.orbitLines;  // the lines already drawn stay
  ControlPanel();
}

void ToggleDemoMode() {
  if (mode.activity == Activity::kDemo) {
    LeaveDemoMode();
  } else {
    EnterDemoMode();
  }
}

void Redraw() {
  ClearScreen();
  ForgetSkyPicture();
  ControlPanel();
  RequestFullObjectPanel();
  DrawSeparatorLine();
}

void NextControlPage() {
  switch (mode.page) {
    case ControlPage::kLegend: mode.page = ControlPage::kFirstLaw; break;
    case ControlPage::kFirstLaw: mode.page = ControlPage::kThirdLaw; break;
    case ControlPage::kThirdLaw: mode.page = ControlPage::kLegend; break;
    case ControlPage::kFromEarth:
    case ControlPage::kFromPlace: mode.page = ControlPage::kFirstLaw; break;
  }
  RequestFullPage();
  if (mode.page == ControlPage::kLegend) ControlPanel();
}

void NextSkyPicture() {
  // From a graph the strip comes next, as from the bodies. RunToNextEclipse calls this until the
  // strip shows, so the round must reach kSkyStrip from every picture, or that loop would not end.
  mode.scene = mode.scene == ScenePicture::kSkyStrip   ? ScenePicture::kPlaceSky
               : mode.scene == ScenePicture::kPlaceSky ? ScenePicture::kBodies
                                                       : ScenePicture::kSkyStrip;
  WipeScene();
}

void NextSkyPage() {
  switch (mode.page) {
    case ControlPage::kFromEarth: mode.page = ControlPage::kFromPlace; break;
    case ControlPage::kFromPlace: mode.page = ControlPage::kLegend; break;
    default: mode.page = ControlPage::kFromEarth; break;
  }
  RequestFullPage();
  if (mode.page == ControlPage::kLegend) ControlPanel();
}

void ToggleKeplerTest() {
  if (mode.activity != Activity::kKeplerTest) {
    StartKeplerTest();
    return;
  }
  KeplerFinish();
  driver.lastKey = 0;  // the F counts for nothing else in this pass
}

void TurnW1Forward() { TurnView(view.angleW1, kAngleStep); }
void TurnW1Back() { TurnView(view.angleW1, -kAngleStep); }
void TurnW2Forward() { TurnView(view.angleW2, kAngleStep); }
void TurnW2Back() { TurnView(view.angleW2, -kAngleStep); }
void TurnW3Forward() { TurnView(view.angleW3, kAngleStep); }
void TurnW3Back() { TurnView(view.angleW3, -kAngleStep); }

void SelectNextBody() {
  // Called while selectedBody still names the old body. With nine bodies the number then goes from
  // 9 to 10 and back to 1.
  NoteSelectionChange();
  view.selectedBody = static_cast<int16_t>(view.selectedBody + 1);
  if (view.selectedBody > table.bodyCount) view.selectedBody = 1;
  AfterSelectionChange();
}

void SelectPreviousBody() {
  NoteSelectionChange();
  view.selectedBody = static_cast<int16_t>(view.selectedBody - 1);
  if (view.selectedBody < 1) view.selectedBody = table.bodyCount;
  AfterSelectionChange();
}

void SelectBody(int16_t i) {
  if (i < 1 || i > table.bodyCount || i == view.selectedBody) return;
  NoteSelectionChange();
  view.selectedBody = i;
  AfterSelectionChange();
}

// Below 10^9 metres per pixel (q = 100) the discs keep their size; above it they shrink
// and grow with the scale.
void ZoomIn() {
  // q is the scale in units of 10^7 metres per pixel. At 1.5 x 10^9 it is 150: a divisor of 8
  // becomes 4 and the scale 7.5 x 10^8. The next press finds q = 75 and halves the scale alone. At
  // q = 1 or below nothing changes.
  const Real q = Real(Ext(frame.viewScale) / Power(10, 7));
  if (!(q > 1)) return;
  if (q > 100) {
    view.sizeDivisor = static_cast<int16_t>(view.sizeDivisor / 2);
    if (view.sizeDivisor == 0) view.sizeDivisor = 1;
  }
  frame.viewScale = Real(Ext(frame.viewScale) / 2);
  ++driver.zoomSteps;
  WipeScene();
  ControlPanel();
}

void ZoomOut() {
  const Real doubled = Real(Ext(frame.viewScale) * 2);
  if (!std::isfinite(doubled)) return;  // past every distance there is: no way back
  // INT16_MAX / 2 is 16383, so 8192 still doubles to 16384, and 16384 stays: twice that, 32768,
  // does not fit.
  if (Real(Ext(frame.viewScale) / Power(10, 7)) > 100 && view.sizeDivisor <= INT16_MAX / 2) {
    view.sizeDivisor = static_cast<int16_t>(view.sizeDivisor * 2);  // stops before leaving 16 bits
  }
  frame.viewScale = doubled;
  --driver.zoomSteps;
  WipeScene();
  ControlPanel();
}

// Any body may go, the Sun included; the ones behind it move down a slot in both tables.
void DeleteSelectedBody() {
  if (table.bodyCount <= 1) return;
  RemoveBody(view.selectedBody);
  WipeScene();
  // With five bodies, deleting 3 leaves 3 selected, now the former 4; after deleting 5 there is no
  // such slot, so 1 is selected.
  if (view.selectedBody > table.bodyCount) view.selectedBody = 1;
}

void CarryOutCommand(KeyCode code) { RunCommandIn(Activity::kNormal, code); }

bool RunCommandIn(Activity activity, KeyCode code) {
  const Command* command = CommandOfKey(code);
  if (command == nullptr || (command->modes & InActivity(activity)) == 0) return false;
  // A command without a routine, such as Esc's, still counts as acting here and gives true.
  if (command->run != nullptr) command->run();
  return true;
}

void CheckViewChange() {
  if (view.angleW1 != view.previousAngleW1 || view.angleW2 != view.previousAngleW2 ||
      view.angleW3 != view.previousAngleW3) {
    WipeSceneArea();
    ControlPanel();
    RequestFullObjectPanel();
  }
}

void RunCommandKey(KeyCode code) {
  // Noted before the command runs, since EnterDemoMode sets lastKey to 0; the other way round, D
  // would stand there again.
  driver.lastKey = code;
  CarryOutCommand(code);
  CheckViewChange();
}

void RunKeplerKey(KeyCode code) {
  // Here too the key is noted first, so that the 0 from ToggleKeplerTest stands after F has ended
  // the test.
  driver.lastKey = UpperCase(code);
  RunCommandIn(Activity::kKeplerTest, code);
}

void RunDemoKey(KeyCode code) {
  driver.lastKey = code;
  RunCommandIn(Activity::kDemo, code);
}
