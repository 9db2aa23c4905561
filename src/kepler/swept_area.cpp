#include "kepler/swept_area.h"

#include <cmath>

#include "base/format_real.h"
#include "base/real.h"
#include "base/text.h"
#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "panels/control_panel.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "screen/input.h"
#include "screen/palette.h"
#include "screen/screen_update.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int kStopRow = 6;  // the yellow F and its "Stop" beside it

int16_t RowY(int row) { return PanelRowY(kControlPanelTop, row); }

void WriteAt(int column, int row, const Text& text) {
  DrawText(PanelColumnX(column), RowY(row), text);
}

// The test's panel in the control panel's place.
void StartPanel() {
  SetSolidFill(0);
  FillBar(kPanelLeft, kControlPanelTop, ScreenMaxX(), ScreenMaxY());
  SetDrawColour(kWhite);
  WriteAt(0, 0, Cp437(Say(TextName::kKeplerTitle)));
  WriteAt(0, 2, Cp437(Say(TextName::kKeplerArea)));
  WriteAt(0, 3, Cp437(Say(TextName::kKeplerTime)));
  WriteAt(0, 4, Cp437(Say(TextName::kKeplerAreaPerTime)));
  SetDrawColour(kYellow);
  WriteAt(0, kStopRow, Cp437("  F"));
  SetDrawColour(kWhite);
  WriteAt(4, kStopRow, Cp437(Say(TextName::kKeplerStop)));
}

// Area per time; while no time has passed (a time step of 0) nothing has been swept
// either, and the rate is 0 rather than 0 / 0.
Real AreaPerTime() {
  if (kepler.keplerTime == 0) return 0;
  return Real(Ext(kepler.keplerArea) / kepler.keplerTime);
}

void ShowValues() {
  SetSolidFill(0);
  FillBar(PanelColumnX(11), RowY(2), ScreenMaxX(), RowY(4));
  FillBar(PanelColumnX(8), RowY(4), ScreenMaxX(), RowY(5));
  SetDrawColour(kWhite);
  WriteAt(11, 2, FormatReal(kepler.keplerArea, 99, 3).Append(Cp437(" m²")));
  WriteAt(11, 3, FormatReal(kepler.keplerTime, 99, 3).Append(Cp437("  s")));
  WriteAt(8, 4, FormatReal(AreaPerTime(), 99, 4).Append(Cp437(" m²/s")));
}

// The Sun-body line, from the Sun to the body, in Ext.
struct ExtVec {
  Ext x, y, z;
};

ExtVec Radius(const Vec3& sun, const Vec3& body) {
  return {Ext(body.x) - sun.x, Ext(body.y) - sun.y, Ext(body.z) - sun.z};
}

// The triangle Sun, body before, body now, whose two sides from the Sun are the radii:
// half the length of their cross product. Motion along the radius sweeps nothing.
Ext TriangleArea(const ExtVec& before, const ExtVec& now) {
  const Ext x = before.y * now.z - before.z * now.y;
  const Ext y = before.z * now.x - before.x * now.z;
  const Ext z = before.x * now.y - before.y * now.x;
  return std::sqrt(x * x + y * y + z * z) / 2;
}

}  // namespace

void StartKeplerTest() {
  if (view.selectedBody <= 1) return;
  kepler.keplerActive = true;
  kepler.keplerArea = 0;
  kepler.keplerTime = 0;
  kepler.keplerPointCount = 0;
}

void KeplerAddPoint(Vec3 p) {
  ScreenPoint point{};
  PlaceOnScreen(p, point.x, point.y);
  // Once the table is full the last slot follows the body.
  const int16_t slot = kepler.keplerPointCount < kMaxKeplerPoints
                           ? static_cast<int16_t>(kepler.keplerPointCount + 1)
                           : kMaxKeplerPoints;
  const bool repeats = slot > 1 && kepler.keplerPoints[slot - 1].x == point.x &&
                       kepler.keplerPoints[slot - 1].y == point.y;
  if (repeats) {
    kepler.keplerPointCount = static_cast<int16_t>(slot - 1);
    return;
  }
  kepler.keplerPoints[slot] = point;
  kepler.keplerPointCount = slot;
}

// bodies holds the positions just drawn, savedBodies those one step earlier: the step's
// triangle has the Sun-body lines of both as two sides.
void KeplerStep() {
  const int16_t s = view.selectedBody;
  if (kepler.keplerTime == 0) {
    StartPanel();
    KeplerAddPoint(table.bodies[1].position);
    KeplerAddPoint(table.savedBodies[s].position);
  }
  kepler.keplerTime = Real(Ext(kepler.keplerTime) + sim.timeStep);

  const Vec3& body = table.bodies[s].position;
  const Ext area =
      TriangleArea(Radius(table.savedBodies[1].position, table.savedBodies[s].position),
                   Radius(table.bodies[1].position, body));
  kepler.keplerArea = Real(Ext(kepler.keplerArea) + area);
  KeplerAddPoint(body);

  ShowValues();
  ClipToSceneArea();
  SetDrawColour(table.bodies[s].colour);
  DrawKeplerRadii();
  ClipToWholeScreen();
}

void KeplerFinish() {
  ShowKeplerSector();
  PresentNow();  // the filled sector, shown while the test waits
  // One key (or a click or tap), consumed. A window closed meanwhile reads as Esc here and
  // keeps a key waiting, so the main loop's next read is Esc again and ends the program.
  WaitForKeyOrClick();
  EraseKeplerSector();
  kepler.keplerActive = false;
  ClipToWholeScreen();
  ControlPanel();
}

// The panel is on the screen from the test's first step on, which always records the Sun.
bool KeplerStopRowAt(int16_t x, int16_t y) {
  if (!kepler.keplerActive || kepler.keplerPointCount == 0) return false;
  return x >= kPanelLeft && x <= ScreenMaxX() && y >= RowY(kStopRow) && y < RowY(kStopRow + 1);
}
