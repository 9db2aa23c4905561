#include "panels/control_panel.h"

#include <cmath>
#include <string_view>

#include "base/format_real.h"
#include "base/real.h"
#include "base/text.h"
#include "base/vector.h"
#include "panels/command_table.h"
#include "panels/control_page.h"
#include "panels/panel_layout.h"
#include "screen/graphics.h"
#include "screen/palette.h"
#include "screen/program_mode.h"
#include "sim/ecliptic_frame.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/projection.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kLightGrey = 7;

// The axis cross sits level with row 14, right of the angle rows. The real sky's sits a row
// higher: its X points down the screen unturned, and its letter would fall below the
// screen's edge.
constexpr int16_t kCrossCentreX = 595;
constexpr int16_t kCrossRow = 14;
constexpr int16_t kEclipticCrossRow = 13;

int16_t RowY(int row) { return PanelRowY(kControlPanelTop, row); }

// The key text in yellow at column 0; the rest of the row is white.
void KeyText(int row, std::string_view key) {
  SetDrawColour(kYellow);
  DrawText(PanelColumnX(0), RowY(row), key);
  SetDrawColour(kWhite);
}

void WhiteText(int column, int row, const Text& text) {
  DrawText(PanelColumnX(column), RowY(row), text);
}

// The zoom number divides two powers of ten that exp and ln give slightly off in their
// last bits, so the halvings of the start value land a hair below 50, 25, 12.5 ... Read at
// a 40-bit significand (about twelve digits, more than the number ever shows) the quotient
// is the exact half again, and 12.5 shows 13 as it should.
Real AtFortyBits(Ext value) {
  if (!std::isfinite(value) || value == 0) return Real(value);
  int exponent = 0;
  const Ext fraction = std::frexp(value, &exponent);
  return Real(std::ldexp(RoundHalfEven(std::ldexp(fraction, 40)), exponent - 40));
}

// Whole degrees, not reduced to one turn: 369° after 41 steps of 9°.
Text AngleText(TextName label, Real angle) {
  const Real degrees = Real(Ext(angle) / kPi * 180);
  return Cp437(Say(label)).Append(FormatReal(degrees, 0, 0)).Append(Cp437("°"));
}

// A model point of the cross, turned as the scene turns the world, on the screen.
void CrossPoint(Real x, Real y, Real z, int16_t& sx, int16_t& sy, int row) {
  Vec3 v{x, y, z};
  RotateToView(v);
  sx = static_cast<int16_t>(kCrossCentreX + RoundToInt16Wrapped(v.x));
  sy = static_cast<int16_t>(RowY(row) + RoundToInt16Wrapped(v.y));
}

void CrossLine(Vec3 from, Vec3 to, int row = kCrossRow) {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  CrossPoint(from.x, from.y, from.z, x1, y1, row);
  CrossPoint(to.x, to.y, to.z, x2, y2, row);
  DrawLine(x1, y1, x2, y2);
}

// The letter centred one pixel below its turned point, in yellow; the lines go on grey.
void CrossLetter(Vec3 at, std::string_view letter, int row = kCrossRow) {
  int16_t x = 0, y = 0;
  CrossPoint(at.x, at.y, at.z, x, y, row);
  SetDrawColour(kYellow);
  DrawText(x, static_cast<int16_t>(y + 1), letter);
  SetDrawColour(kLightGrey);
}

// Each axis is 60 pixels long with a 10-pixel arrowhead. X and Z point to their positive
// ends; Y to its negative end, which lies above the centre while the view is not turned.
// The built-in start's cross, in its own frame.
void SceneAxisCross() {
  SetDrawColour(kLightGrey);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
  CrossLine({30, 0, 0}, {-30, 0, 0});
  CrossLine({30, 0, 0}, {20, -3, 0});
  CrossLine({30, 0, 0}, {20, 3, 0});
  CrossLetter({35, 0, 0}, "X");
  CrossLine({0, 30, 0}, {0, -30, 0});
  CrossLine({0, -30, 0}, {-3, -20, 0});
  CrossLine({0, -30, 0}, {3, -20, 0});
  CrossLetter({0, -35, 0}, "Y");
  CrossLine({0, 0, 30}, {0, 0, -30});
  CrossLine({0, 0, 30}, {-3, 0, 20});
  CrossLine({0, 0, 30}, {3, 0, 20});
  CrossLetter({0, 0, 35}, "Z");
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
}

// An arm of the ecliptic's cross: from -30 to +30 along the axis, the arrowhead and the
// letter at the positive end; the points are the ecliptic's, drawn where the scene has them.
void EclipticArm(Vec3 axis, Vec3 across, std::string_view letter) {
  auto at = [&](Real along, Real side) {
    return SceneOfEcliptic({along * axis.x + side * across.x, along * axis.y + side * across.y,
                            along * axis.z + side * across.z});
  };
  CrossLine(at(30, 0), at(-30, 0), kEclipticCrossRow);
  CrossLine(at(30, 0), at(20, -3), kEclipticCrossRow);
  CrossLine(at(30, 0), at(20, 3), kEclipticCrossRow);
  CrossLetter(at(35, 0), letter, kEclipticCrossRow);
}

// The real sky's cross: the J2000 ecliptic's axes, X towards the equinox, Y 90 degrees east
// of it, Z to its north, each pointing to its positive end as the scene draws that
// direction (the scene's +y runs down the screen, and its frame is the ecliptic's mirror).
void EclipticAxisCross() {
  SetDrawColour(kLightGrey);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
  EclipticArm({1, 0, 0}, {0, 1, 0}, "X");
  EclipticArm({0, 1, 0}, {1, 0, 0}, "Y");
  EclipticArm({0, 0, 1}, {1, 0, 0}, "Z");
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
}

// The two keys of a pair in yellow with a white slash between them.
void KeyPairSlash(int row) { WhiteText(1, row, Text::FromBytes("/")); }

// A row's keys in yellow, then its setting, or its text with the switch on or off
// directly after the "=" of the text.
void LegendRowOf(const LegendRow& legend) {
  const int row = legend.row;
  KeyText(row, legend.keyText);
  if (legend.slash) KeyPairSlash(row);
  if (legend.value != nullptr) {
    WhiteText(4, row, legend.value());
    return;
  }
  const Text label = Cp437(Say(legend.text));
  WhiteText(4, row, label);
  if (legend.flag != nullptr) {
    WhiteText(4 + label.length, row,
              Cp437(Say(legend.flag() ? TextName::kSwitchOn : TextName::kSwitchOff)));
  }
}

}  // namespace

Text ZoomText() {
  const Real zoom = AtFortyBits(Ext(frame.viewScale) / (Ext(1.1L) * Power(10, 7)));
  return Cp437(Say(TextName::kLegendZoom)).Append(FormatReal(zoom, 0, 0));
}

Text TimeStepText() {
  const Real hours = Real(Ext(sim.timeStep) / 3600);
  return Cp437(Say(TextName::kLegendTimeStep)).Append(FormatReal(hours, 0, 0)).Append(" h");
}

Text Turn1Text() { return AngleText(TextName::kLegendAngle1, view.angleW1); }
Text Turn2Text() { return AngleText(TextName::kLegendAngle2, view.angleW2); }
Text Turn3Text() { return AngleText(TextName::kLegendAngle3, view.angleW3); }

void ControlPanel() {
  if (mode.activity == Activity::kDemo) return;
  // A Kepler page in the rectangle instead: it is drawn anew at the next step.
  if (mode.page != ControlPage::kLegend) {
    RequestFullPage();
    return;
  }
  SetSolidFill(0);
  FillBar(kPanelLeft, kControlPanelTop, ScreenMaxX(), ScreenMaxY());
  for (const Command& command : Commands()) {
    if (command.legend.row >= 0 && !command.legend.second) LegendRowOf(command.legend);
  }
  // The sky of a date gives its figures in the ecliptic, and its cross shows that frame.
  if (sim.skyDate.year != 0) {
    EclipticAxisCross();
  } else {
    SceneAxisCross();
  }
}
