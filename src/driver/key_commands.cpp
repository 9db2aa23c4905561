#include "driver/key_commands.h"

#include <cmath>

#include "base/vector.h"
#include "driver/driver_state.h"
#include "driver/screen_areas.h"
#include "kepler/swept_area.h"
#include "panels/control_panel.h"
#include "panels/object_panel.h"
#include "screen/graphics.h"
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
  clearPending = true;
}

void AfterSelectionChange() {
  // A centred picture moves as a whole when another body becomes its centre.
  if (centring) WipeScene();
}

void ChangeTimeStep(Real delta) {
  timeStep = Real(Ext(timeStep) + delta);  // no bound: 0 and negative steps are taken
  ControlPanel();
}

void ToggleVectors() {
  showVectors = !showVectors;
  if (!showVectors) clearPending = true;
  ControlPanel();
}

void ToggleCentring() {
  centring = !centring;
  if (centring) {
    // The trails behind the bodies would no longer match the picture.
    if (orbitLines) WipeSceneArea();
    clearPending = true;
  }
  ControlPanel();
}

void EnterDemoMode() {
  demoMode = true;
  lastKey = 0;  // D ends nothing
  centreX = static_cast<int16_t>(ScreenMaxX() / 2);
  ClearScreen();
  clearPending = true;
}

void Redraw() {
  ClearScreen();
  ControlPanel();
  clearPending = true;
  DrawSeparatorLine();
}

void TurnView(Real& angle, Real delta) { angle = Real(Ext(angle) + delta); }

}  // namespace

uint8_t UpperCase(uint8_t code) {
  return code >= 'a' && code <= 'z' ? static_cast<uint8_t>(code - 'a' + 'A') : code;
}

void SelectNextBody() {
  previousBody = selectedBody;
  selectedBody = static_cast<int16_t>(selectedBody + 1);
  if (selectedBody > bodyCount) selectedBody = 1;
  AfterSelectionChange();
}

void SelectPreviousBody() {
  previousBody = selectedBody;
  selectedBody = static_cast<int16_t>(selectedBody - 1);
  if (selectedBody < 1) selectedBody = bodyCount;
  AfterSelectionChange();
}

void SelectBody(int16_t i) {
  if (i < 1 || i > bodyCount || i == selectedBody) return;
  previousBody = selectedBody;
  selectedBody = i;
  AfterSelectionChange();
}

// Below 10^9 metres per pixel (q = 100) the discs keep their size; above it they shrink
// and grow with the scale.
void ZoomIn() {
  const Real q = Real(Ext(viewScale) / Power(10, 7));
  if (!(q > 1)) return;
  if (q > 100) {
    sizeDivisor = static_cast<int16_t>(sizeDivisor / 2);
    if (sizeDivisor == 0) sizeDivisor = 1;
  }
  viewScale = Real(Ext(viewScale) / 2);
  WipeScene();
  ControlPanel();
}

void ZoomOut() {
  const Real doubled = Real(Ext(viewScale) * 2);
  if (!std::isfinite(doubled)) return;  // past every distance there is: no way back
  if (Real(Ext(viewScale) / Power(10, 7)) > 100 && sizeDivisor <= INT16_MAX / 2) {
    sizeDivisor = static_cast<int16_t>(sizeDivisor * 2);  // stops before leaving 16 bits
  }
  viewScale = doubled;
  WipeScene();
  ControlPanel();
}

// Any body may go, the Sun included; the ones behind it move down a slot in both tables.
void DeleteSelectedBody() {
  if (bodyCount <= 1) return;
  RemoveBody(selectedBody);
  WipeScene();
  if (selectedBody > bodyCount) selectedBody = 1;
}

void CarryOutCommand(uint8_t code) {
  switch (UpperCase(code)) {
    case 9: SelectNextBody(); break;
    case '+': ChangeTimeStep(kSpeedStep); break;
    case '-': ChangeTimeStep(-kSpeedStep); break;
    case 'V': ToggleVectors(); break;
    case 'Z': ToggleCentring(); break;
    case 'L':
      lightHorizon = !lightHorizon;
      ControlPanel();
      break;
    case 'B':
      orbitLines = !orbitLines;  // the lines already drawn stay
      ControlPanel();
      break;
    case 'D': EnterDemoMode(); break;
    case 'N': Redraw(); break;
    case 'F': StartKeplerTest(); break;
    case 8: DeleteSelectedBody(); break;
    case '<': ZoomIn(); break;
    case '>': ZoomOut(); break;
    case 'A': AddAsteroid(); break;  // adds nothing once sixteen bodies are live
    case '7': TurnView(angleW1, kAngleStep); break;
    case '9': TurnView(angleW1, -kAngleStep); break;
    case '4': TurnView(angleW2, kAngleStep); break;
    case '6': TurnView(angleW2, -kAngleStep); break;
    case '1': TurnView(angleW3, kAngleStep); break;
    case '3': TurnView(angleW3, -kAngleStep); break;
    default: break;  // Esc among them: the main loop ends on it
  }
}
