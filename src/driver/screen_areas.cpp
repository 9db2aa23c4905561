#include "driver/screen_areas.h"

#include "screen/graphics.h"
#include "view/view_settings.h"

void WipeSceneArea() {
  SetSolidFill(0);
  FillBar(0, 0, 430, 479);
}

void DrawSeparatorLine() {
  SetDrawColour(7);
  if (!demoMode) DrawLine(431, 0, 431, ScreenMaxY());
}
