#include "kepler/swept_area.h"

#include <algorithm>
#include <cmath>

#include "base/format_real.h"
#include "base/real.h"
#include "base/text.h"
#include "kepler/central_body.h"
#include "kepler/kepler_sector.h"
#include "kepler/kepler_state.h"
#include "kepler/period_count.h"
#include "kepler/sector_slices.h"
#include "panels/control_panel.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "screen/input.h"
#include "screen/palette.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int kStopRow = 6;        // the yellow F and its "Stop" beside it
constexpr int kSliceTimeRow = 9;   // the time of each slice, the areas in the rows below
constexpr int kSliceRows = 6;      // two columns of them: the latest twelve
constexpr int kSecondColumn = 13;  // room for a minus sign and the power of ten in each
constexpr Ext kTurn = 2 * kPi;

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

// The latest completed slices, oldest first, down the first column and on down the second.
void ShowSliceAreas() {
  SetSolidFill(0);
  FillBar(kPanelLeft, RowY(kSliceTimeRow + 1), ScreenMaxX(),
          static_cast<int16_t>(RowY(kSliceTimeRow + 1 + kSliceRows) - 1));
  const int16_t last = SliceComplete(kepler.keplerSliceCount)
                           ? kepler.keplerSliceCount
                           : static_cast<int16_t>(kepler.keplerSliceCount - 1);
  const int first = std::max(1, last - 2 * kSliceRows + 1);
  SetDrawColour(kWhite);
  for (int k = first; k <= last; ++k) {
    const int place = k - first;
    WriteAt(place < kSliceRows ? 0 : kSecondColumn, kSliceTimeRow + 1 + place % kSliceRows,
            FormatReal(kepler.keplerSlices[k].area, 99, 3));
  }
}

void ShowSliceTime() {
  SetDrawColour(kWhite);
  WriteAt(0, kSliceTimeRow, Cp437(Say(TextName::kKeplerSlices)));
  WriteAt(11, kSliceTimeRow, FormatReal(SliceTime(), 99, 3).Append(Cp437("  s")));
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

ExtVec Cross(const ExtVec& a, const ExtVec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Ext Dot(const ExtVec& a, const ExtVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

ExtVec Widen(const Vec3& v) { return {v.x, v.y, v.z}; }

Vec3 Rounded(const ExtVec& v) { return {Real(v.x), Real(v.y), Real(v.z)}; }

// The triangle Sun, body before, body now, whose two sides from the Sun are the radii:
// half the length of their cross product. Motion along the radius sweeps nothing.
Ext TriangleArea(const ExtVec& before, const ExtVec& now) {
  const ExtVec c = Cross(before, now);
  return std::sqrt(Dot(c, c)) / 2;
}

// The step that completes the turn: how far along it (0 to 1) the body's chord crosses
// the first radius. The triangle over that part of the chord is that fraction of the
// step's triangle, so the sector closes on its first radius and no area counts twice.
Ext CrossingFraction(const ExtVec& before, const ExtVec& now) {
  const ExtVec first = Widen(kepler.keplerFirstRadius);
  const ExtVec sense = Widen(kepler.keplerTurn.turnNormal);
  // The sine of the angle from the first radius, signed by the sense of turning: it
  // changes sign where the chord crosses that radius.
  const Ext s0 = Dot(Cross(first, before), sense);
  const Ext s1 = Dot(Cross(first, now), sense);
  if (s0 == s1 || (s0 < 0) == (s1 < 0)) return 1;
  return std::clamp(s0 / (s0 - s1), Ext(0), Ext(1));
}

// The first step: the turn counted from the body one step before it, the slices begun.
void StartTurn(const ExtVec& before) {
  kepler.keplerFirstRadius = Rounded(before);
  kepler.keplerTurn = StartPeriodCount(kepler.keplerFirstRadius);
  StartSectorSlices();
  ShowSliceTime();
}

}  // namespace

// The Sun while it is there; once Del has taken it, the heaviest body left, which the Kepler
// pages take for the centre too. The centre itself has nothing to sweep about.
void StartKeplerTest() {
  const int16_t centre = MostMassiveBody();
  if (centre == 0 || view.selectedBody == centre) return;
  mode.activity = Activity::kKeplerTest;
  kepler.keplerCentre = centre;
  kepler.keplerArea = 0;
  kepler.keplerTime = 0;
  kepler.keplerPointCount = 0;
  kepler.keplerTurn = PeriodCount{};
  kepler.keplerSliceCount = 0;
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
// triangle has the Sun-body lines of both as two sides. The step that completes a whole
// turn counts up to the first radius only, and ends the test as F would.
void KeplerStep() {
  const int16_t s = view.selectedBody;
  const int16_t c = kepler.keplerCentre;
  const Vec3& sun = table.bodies[c].position;
  const ExtVec before = Radius(table.savedBodies[c].position, table.savedBodies[s].position);
  const ExtVec now = Radius(sun, table.bodies[s].position);
  if (kepler.keplerTime == 0) {
    StartPanel();
    KeplerAddPoint(sun);
    KeplerAddPoint(table.savedBodies[s].position);
    StartTurn(before);
  }
  AdvancePeriodCount(kepler.keplerTurn, Rounded(now), sim.timeStep);
  const bool turned = KeplerTurnComplete();
  const Ext part = turned ? CrossingFraction(before, now) : 1;
  const Ext area = TriangleArea(before, now) * part;
  kepler.keplerTime = Real(Ext(kepler.keplerTime) + sim.timeStep * part);
  kepler.keplerArea = Real(Ext(kepler.keplerArea) + area);
  // Where the body was at that part of its step.
  KeplerAddPoint(part == 1 ? table.bodies[s].position
                           : Vec3{Real(sun.x + before.x + part * (now.x - before.x)),
                                  Real(sun.y + before.y + part * (now.y - before.y)),
                                  Real(sun.z + before.z + part * (now.z - before.z))});
  const bool sliceCompleted = AddStepToSlices(area);

  ShowValues();
  if (sliceCompleted) ShowSliceAreas();
  if (SceneShowsBodies()) {  // a graph in the scene's place: the bars show the slices
    ClipToSceneArea();
    SetDrawColour(table.bodies[s].colour);
    DrawKeplerRadii();
    ClipToWholeScreen();
  }
  if (turned) KeplerFinish();
}

// While no time has passed (a time step of 0) nothing has been swept either, and the rate
// is 0 rather than 0 / 0.
Real AreaPerTime() {
  if (kepler.keplerTime == 0) return 0;
  return Real(Ext(kepler.keplerArea) / kepler.keplerTime);
}

bool KeplerTurnComplete() { return std::fabs(Ext(kepler.keplerTurn.angle)) >= kTurn; }

void KeplerFinish() {
  ShowKeplerSector(KeplerTurnComplete());
  PresentNow();  // the filled sector, shown while the test waits
  // One key (or a click or tap), consumed. A window closed meanwhile reads as Esc here and
  // keeps a key waiting, so the main loop's next read is Esc again and ends the program.
  WaitForKeyOrClick();
  EraseKeplerSector();
  mode.activity = Activity::kNormal;
  ClipToWholeScreen();
  ControlPanel();
}

// The panel is on the screen from the test's first step on, which always records the Sun.
bool KeplerStopRowAt(int16_t x, int16_t y) {
  if (mode.activity != Activity::kKeplerTest || kepler.keplerPointCount == 0) return false;
  return x >= kPanelLeft && x <= ScreenMaxX() && y >= RowY(kStopRow) && y < RowY(kStopRow + 1);
}
