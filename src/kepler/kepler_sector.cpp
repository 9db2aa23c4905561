#include "kepler/kepler_sector.h"

#include "base/text.h"
#include "kepler/kepler_state.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "sim/body_table.h"
#include "texts/catalogue.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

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

}  // namespace

void DrawKeplerRadii() {
  if (kepler.keplerPointCount < 2) return;
  LineBetween(1, 2);
  LineBetween(1, kepler.keplerPointCount);
}

void ShowKeplerSector() {
  const uint8_t colour = table.bodies[view.selectedBody].colour;
  ClipToSceneArea();
  SetDrawColour(colour);
  SetSolidFill(colour);
  Sector();

  ClipToWholeScreen();
  SetSolidFill(0);
  FillBar(kPanelLeft, RowY(6), ScreenMaxX(), RowY(7));
  SetDrawColour(15);
  DrawText(kPanelLeft, RowY(6), Cp437(Say(TextName::kKeplerPressKey)));
  DrawText(kPanelLeft, RowY(7), Cp437(Say(TextName::kKeplerPressKeyMore)));
}

void EraseKeplerSector() {
  ClipToSceneArea();
  SetDrawColour(0);
  SetSolidFill(0);
  Sector();
  DrawKeplerRadii();
  // The path from the body's place after the first step to its latest one.
  SetDrawColour(table.bodies[view.selectedBody].colour);
  for (int i = 3; i <= kepler.keplerPointCount; ++i) LineBetween(i - 1, i);
}
