#include "panels/date_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/format_real.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "sim/calendar.h"
#include "view/view_settings.h"

namespace {

// Day and month two characters wide (a blank before one digit), the year as long as it is.
Text DateText(const SimDate& d) {
  Text text = FormatReal(d.day, 2, 0);
  text.Append('.').Append(FormatReal(d.month, 2, 0));
  text.Append('.').Append(FormatReal(d.year, 0, 0));
  return text;
}

int16_t WidthOf(const Text& text) { return static_cast<int16_t>(text.length * metrics.charWidth); }

// The year runs to the ends of the 32-bit range: "-2147483648" is its longest.
int16_t LongestDateWidth() {
  constexpr SimDate kLongest{std::numeric_limits<int32_t>::min(), 12, 31, 0, 0, 0};
  return WidthOf(DateText(kLongest));
}

// The date of a year from 1000 to 9999, which the date's box in demo mode always holds.
constexpr int16_t kFourDigitYearCells = 10;

}  // namespace

void DrawDate() {
  const Text text = DateText(date);
  if (!view.demoMode) {
    SetSolidFill(0);
    SetDrawColour(15);
    // Wipes the digits of the previous date; "Datum: " itself stays.
    FillBar(PanelColumnX(7), 0, static_cast<int16_t>(PanelColumnX(7) + LongestDateWidth()), 8);
    DrawText(kPanelLeft, 0, Text::FromBytes("Datum: ").Append(text));
  } else {
    SetSolidFill(0);
    SetDrawColour(7);
    const int16_t width = WidthOf(text);
    FillBar(0, 0,
            std::max({static_cast<int16_t>(kFourDigitYearCells * metrics.charWidth), width,
                      dateLine.demoWidth}),
            8);
    DrawText(0, 0, text);
    dateLine.demoWidth = width;
  }
}
