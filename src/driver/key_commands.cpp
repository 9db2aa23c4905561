#include "driver/key_commands.h"

#include <cmath>

#include "base/vector.h"
#include "driver/driver_state.h"
#include "driver/screen_areas.h"
#include "driver/start_up.h"
#include "kepler/swept_area.h"
#include "panels/control_page.h"
#include "panels/control_panel.h"
#include "panels/object_panel.h"
#include "screen/graphics.h"
#include "screen/scan_codes.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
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
  sim.timeStep = Real(Ext(sim.timeStep) + delta);  // no bound: 0 and negative steps are taken
  ControlPanel();
}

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

void EnterDemoMode() {
  view.demoMode = true;
  driver.lastKey = 0;  // D ends nothing
  frame.centreX = static_cast<int16_t>(ScreenMaxX() / 2);
  ClearScreen();
  RequestFullObjectPanel();
}

void Redraw() {
  ClearScreen();
  ControlPanel();
  RequestFullObjectPanel();
  DrawSeparatorLine();
}

void TurnView(Real& angle, Real delta) { angle = Real(Ext(angle) + delta); }

}  // namespace

uint8_t UpperCase(uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<uint8_t>(code - 'a' + 'A') : code;
}

void SelectNextBody() {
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
  const Real q = Real(Ext(frame.viewScale) / Power(10, 7));
  if (!(q > 1)) return;
  if (q > 100) {
    view.sizeDivisor = static_cast<int16_t>(view.sizeDivisor / 2);
    if (view.sizeDivisor == 0) view.sizeDivisor = 1;
  }
  frame.viewScale = Real(Ext(frame.viewScale) / 2);
  WipeScene();
  ControlPanel();
}

void ZoomOut() {
  const Real doubled = Real(Ext(frame.viewScale) * 2);
  if (!std::isfinite(doubled)) return;  // past every distance there is: no way back
  if (Real(Ext(frame.viewScale) / Power(10, 7)) > 100 && view.sizeDivisor <= INT16_MAX / 2) {
    view.sizeDivisor = static_cast<int16_t>(view.sizeDivisor * 2);  // stops before leaving 16 bits
  }
  frame.viewScale = doubled;
  WipeScene();
  ControlPanel();
}

// Any body may go, the Sun included; the ones behind it move down a slot in both tables.
void DeleteSelectedBody() {
  if (table.bodyCount <= 1) return;
  RemoveBody(view.selectedBody);
  WipeScene();
  if (view.selectedBody > table.bodyCount) view.selectedBody = 1;
}

void CarryOutCommand(uint8_t code) {
  switch (UpperCase(code)) {
    case 9: SelectNextBody(); break;
    case '+': ChangeTimeStep(kSpeedStep); break;
    case '-': ChangeTimeStep(-kSpeedStep); break;
    case 'V': ToggleVectors(); break;
    case 'Z': ToggleCentring(); break;
    case 'L':
      view.lightHorizon = !view.lightHorizon;
      ControlPanel();
      break;
    case 'B':
      view.orbitLines = !view.orbitLines;  // the lines already drawn stay
      ControlPanel();
      break;
    case 'D': EnterDemoMode(); break;
    case 'N': Redraw(); break;
    case 'F': StartKeplerTest(); break;
    case 8: DeleteSelectedBody(); break;
    case '<': ZoomIn(); break;
    case '>': ZoomOut(); break;
    case 'A': AddAsteroid(); break;  // adds nothing once sixteen bodies are live
    case 'K': NextControlPage(); break;
    case 'R': Restart(); break;
    case '7': TurnView(view.angleW1, kAngleStep); break;
    case '9': TurnView(view.angleW1, -kAngleStep); break;
    case '4': TurnView(view.angleW2, kAngleStep); break;
    case '6': TurnView(view.angleW2, -kAngleStep); break;
    case '1': TurnView(view.angleW3, kAngleStep); break;
    case '3': TurnView(view.angleW3, -kAngleStep); break;
    default: break;  // Esc among them: the main loop ends on it
  }
}

void CheckViewChange() {
  if (view.angleW1 != view.previousAngleW1 || view.angleW2 != view.previousAngleW2 ||
      view.angleW3 != view.previousAngleW3) {
    WipeSceneArea();
    ControlPanel();
    RequestFullObjectPanel();
  }
}

void RunCommandKey(uint8_t code, bool extended) {
  driver.lastKey = code;
  if (extended && code == kScanShiftTab) SelectPreviousBody();
  CarryOutCommand(code);
  CheckViewChange();
}

void RunKeplerKey(uint8_t code) {
  driver.lastKey = UpperCase(code);
  if (driver.lastKey != 'F') return;
  KeplerFinish();
  driver.lastKey = 0;  // the F counts for nothing else in this pass
}
