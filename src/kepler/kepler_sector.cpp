#include "kepler/kepler_sector.h"

#include "base/text.h"
#include "kepler/kepler_state.h"
#include "kepler/sector_slices.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "texts/catalogue.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kSliceColour = 3;  // cyan: no body has it
constexpr int kTurnDoneRow = 5;      // below A / t, above the prompt

int16_t RowY(int row) { return PanelRowY(kControlPanelTop, row); }

void LineBetween(int i, int j) {
  DrawLine(kepler.keplerPoints[i].x, kepler.keplerPoints[i].y, kepler.keplerPoints[j].x,
           kepler.keplerPoints[j].y);
}

// The polygon closes from the last point back to point 1, the Sun. Fewer than three
// points enclose nothing: two are the one radius, fewer are no line at all.
void Sector() {
  if (kepler.keplerPointCount >= 3) {
    FillPolygon(kepler.keplerPointCount, kepler.keplerPoints.Data());
  } else if (kepler.keplerPointCount == 2) {
    LineBetween(1, 2);
  }
}

// The fan from the Sun (point 1) through points first..last, which follow each other in
// the table. The polygon filler takes consecutive points, so the point before the fan's
// first one stands in for the Sun while it fills.
void Fan(int16_t first, int16_t last) {
  if (first < 2 || last < first) return;
  if (last == first) {
    LineBetween(1, first);
    return;
  }
  ScreenPoint& lead = kepler.keplerPoints[first - 1];
  const ScreenPoint kept = lead;
  lead = kepler.keplerPoints[1];
  FillPolygon(static_cast<int16_t>(last - first + 2), &lead);
  lead = kept;
}

void Paint(uint8_t colour) {
  SetDrawColour(colour);
  SetSolidFill(colour);
}

// The slices in turn in the body's colour and the other, or all in colour 0 to erase
// them by the same calls. Points past the last slice (there are none once a step has run)
// are filled as one more.
void Slices(uint8_t bodyColour, uint8_t otherColour) {
  const int16_t count = kepler.keplerSliceCount;
  for (int16_t k = 1; k <= count; ++k) {
    Paint(k % 2 == 1 ? bodyColour : otherColour);
    Fan(SliceFirstPoint(k), SliceLastPoint(k));
  }
  const int16_t done = count == 0 ? 2 : SliceLastPoint(count);
  if (count == 0 || done < kepler.keplerPointCount) {
    Paint(count % 2 == 0 ? bodyColour : otherColour);
    Fan(done, kepler.keplerPointCount);
  }
}

}  // namespace

void DrawKeplerRadii() {
  if (kepler.keplerPointCount < 2) return;
  LineBetween(1, 2);
  LineBetween(1, kepler.keplerPointCount);
}

void ShowKeplerSector(bool turnDone) {
  ClipToSceneArea();
  if (SceneShowsBodies()) Slices(table.bodies[view.selectedBody].colour, kSliceColour);

  ClipToWholeScreen();
  if (turnDone) {
    SetDrawColour(15);
    DrawText(kPanelLeft, RowY(kTurnDoneRow), Cp437(Say(TextName::kKeplerTurnDone)));
  }
  SetSolidFill(0);
  FillBar(kPanelLeft, RowY(6), ScreenMaxX(), RowY(7));
  SetDrawColour(15);
  DrawText(kPanelLeft, RowY(6), Cp437(Say(TextName::kKeplerPressKey)));
  DrawText(kPanelLeft, RowY(7), Cp437(Say(TextName::kKeplerPressKeyMore)));
}

void EraseKeplerSector() {
  if (!SceneShowsBodies()) return;  // a graph lies there, and the sector was never laid
  ClipToSceneArea();
  Slices(0, 0);
  SetDrawColour(0);
  SetSolidFill(0);
  Sector();
  DrawKeplerRadii();
  // The path from the body's place after the first step to its latest one.
  SetDrawColour(table.bodies[view.selectedBody].colour);
  for (int i = 3; i <= kepler.keplerPointCount; ++i) LineBetween(i - 1, i);
}
