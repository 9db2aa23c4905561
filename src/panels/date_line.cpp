#include "panels/date_line.h"

#include <string_view>

#include "base/format_real.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "sim/calendar.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// One field of the date: {d} and {m} two characters wide with a blank before one digit,
// {0d} and {0m} with a 0 instead, {y} the year as long as it is.
Text DateField(std::string_view field) {
  const bool zeros = !field.empty() && field.front() == '0';
  if (zeros) field.remove_prefix(1);
  if (field == "y") return FormatReal(date.year, 0, 0);
  if (field != "d" && field != "m") return Text();
  Text text = FormatReal(field == "d" ? date.day : date.month, 2, 0);
  for (int i = 0; zeros && i < text.length; ++i) {
    if (text.chars[i] == ' ') text.chars[i] = '0';
  }
  return text;
}

// The date as the language's pattern writes it, from its first field on.
Text DateText(std::string_view pattern) {
  Text text;
  for (std::size_t open; (open = pattern.find('{')) != std::string_view::npos;) {
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    text.Append(Cp437(pattern.substr(0, open)));
    text.Append(DateField(pattern.substr(open + 1, close - open - 1)));
    pattern.remove_prefix(close + 1);
  }
  return text.Append(Cp437(pattern));
}

}  // namespace

void DrawDate() {
  const std::string_view pattern = Say(Txt::kDateLine);
  const std::size_t firstField = pattern.find('{');
  const std::string_view fields = pattern.substr(firstField < pattern.size() ? firstField : 0);
  if (!view.demoMode) {
    const Text label = Cp437(pattern.substr(0, pattern.size() - fields.size()));
    SetSolidFill(0);
    SetDrawColour(15);
    // Wipes the digits of the previous date; the label before them stays.
    FillBar(PanelColumnX(label.length), 0, PanelColumnX(label.length + 10), 8);
    DrawText(kPanelLeft, 0, Text(label).Append(DateText(fields)));
  } else {
    SetSolidFill(0);
    SetDrawColour(7);
    FillBar(0, 0, 10 * metrics.charWidth, 8);
    DrawText(0, 0, DateText(fields));
  }
}
