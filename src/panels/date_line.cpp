#include "panels/date_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/format_real.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/calendar.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// One field of the date: {d} and {m} two characters wide with a blank before one digit,
// {0d} and {0m} with a 0 instead, {y} the year as long as it is.
Text DateField(std::string_view field, const SimDate& d) {
  const bool zeros = !field.empty() && field.front() == '0';
  if (zeros) field.remove_prefix(1);
  if (field == "y") return FormatReal(d.year, 0, 0);
  if (field != "d" && field != "m") return Text();
  Text text = FormatReal(field == "d" ? d.day : d.month, 2, 0);
  for (int i = 0; zeros && i < text.length; ++i) {
    if (text.chars[i] == ' ') text.chars[i] = '0';
  }
  return text;
}

// The date as the language's pattern writes it, from its first field on.
Text DateText(std::string_view pattern, const SimDate& d) {
  Text text;
  for (std::size_t open; (open = pattern.find('{')) != std::string_view::npos;) {
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    text.Append(Cp437(pattern.substr(0, open)));
    text.Append(DateField(pattern.substr(open + 1, close - open - 1), d));
    pattern.remove_prefix(close + 1);
  }
  return text.Append(Cp437(pattern));
}

int16_t WidthOf(const Text& text) { return static_cast<int16_t>(text.length * metrics.charWidth); }

// The year runs to the ends of the 32-bit range: "-2147483648" is its longest.
int16_t LongestDateWidth(std::string_view pattern) {
  constexpr SimDate kLongest{std::numeric_limits<int32_t>::min(), 12, 31, 0, 0, 0};
  return WidthOf(DateText(pattern, kLongest));
}

// The date of a year from 1000 to 9999, which the date's box in demo mode always holds.
constexpr int16_t kFourDigitYearCells = 10;

}  // namespace

namespace {

// The date line's pattern from its first field on: the date without its label.
std::string_view DateFields(std::string_view pattern) {
  const std::size_t firstField = pattern.find('{');
  return pattern.substr(firstField < pattern.size() ? firstField : 0);
}

}  // namespace

Text DateAsTheLineWritesIt(const SimDate& d) {
  return DateText(DateFields(Say(TextName::kDateLine)), d);
}

void DrawDate() {
  const std::string_view pattern = Say(TextName::kDateLine);
  const std::string_view fields = DateFields(pattern);
  const Text text = DateText(fields, date);
  dateLine.shown = date;
  if (mode.activity != Activity::kDemo) {
    const Text label = Cp437(pattern.substr(0, pattern.size() - fields.size()));
    SetSolidFill(0);
    SetDrawColour(15);
    // Wipes the digits of the previous date; the label before them stays.
    const int16_t digits = PanelColumnX(label.length);
    FillBar(digits, 0, static_cast<int16_t>(digits + LongestDateWidth(fields)), 8);
    DrawText(kPanelLeft, 0, Text(label).Append(text));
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
