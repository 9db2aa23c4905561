#include "panels/date_line.h"

#include "base/format_real.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "sim/calendar.h"
#include "view/view_settings.h"

namespace {

// Day and month two characters wide (a blank before one digit), the year as long as it is.
Text DateText() {
  Text text = FormatReal(date.day, 2, 0);
  text.Append('.').Append(FormatReal(date.month, 2, 0));
  text.Append('.').Append(FormatReal(date.year, 0, 0));
  return text;
}

}  // namespace

void DrawDate() {
  if (!view.demoMode) {
    SetSolidFill(0);
    SetDrawColour(15);
    // Wipes the digits of the previous date; "Datum: " itself stays.
    FillBar(PanelColumnX(7), 0, PanelColumnX(17), 8);
    DrawText(kPanelLeft, 0, Text::FromBytes("Datum: ").Append(DateText()));
  } else {
    SetSolidFill(0);
    SetDrawColour(7);
    FillBar(0, 0, 10 * metrics.charWidth, 8);
    DrawText(0, 0, DateText());
  }
}
