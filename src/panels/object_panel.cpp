#include "panels/object_panel.h"

#include <cmath>

#include "base/format_real.h"
#include "base/real.h"
#include "base/text.h"
#include "base/vector.h"
#include "panels/body_figures.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/projection.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int16_t kGlyphHeight = 8;  // the panel font's height: a field's erase depth
constexpr int16_t kListRow = kDistanceListRow;
constexpr int16_t kStrokeLength = 20;

int16_t RowY(int row) { return PanelRowY(kObjectPanelTop, row); }

void WriteAt(int column, int row, const Text& text) {
  DrawText(PanelColumnX(column), RowY(row), text);
}

// A figure in its field of cells: as FormatReal writes it in the width with the decimals
// while that keeps within the cells (it gives up decimals, and may reach past the width
// into the blank before the unit); a value too large for them, as a simulation that has
// blown up gives, in FittedReal's shorter forms right-aligned in the width, so that no
// figure reaches its unit or leaves pixels beyond the field that erasing it would miss.
Text Figure(Real value, int16_t width, int16_t decimals, int16_t cells) {
  Text text = FormatReal(value, width, decimals);
  if (text.length <= cells) return text;
  const Text fitted = FittedReal(value, cells, decimals);
  text = Text{};
  while (text.length + fitted.length < width) text.Append(' ');
  return text.Append(fitted);
}

// Fills columns first..last of the row, the last one too, with the solid black fill that
// is in force.
void EraseField(int first, int last, int row) {
  FillBar(PanelColumnX(first), RowY(row), static_cast<int16_t>(PanelColumnX(last + 1) - 1),
          static_cast<int16_t>(RowY(row) + kGlyphHeight));
}

// The list of the other bodies, in table order, numbered from 1 below the list row.
template <typename Visit>
void ForOtherBodies(int16_t s, Visit visit) {
  int k = 0;
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    if (i == s) continue;
    ++k;
    visit(i, kListRow + k);
  }
}

void StaticLayer(int16_t s) {
  const Body& body = table.bodies[s];
  // Sized by the count at the last drawing, so a list that has since lost a body is
  // cleared down to its old last row.
  SetSolidFill(0);
  FillBar(kPanelLeft, kObjectPanelTop, ScreenMaxX(),
          static_cast<int16_t>(kObjectPanelTop +
                               (kListRow + table.savedBodyCount) * metrics.lineHeight));
  SetDrawColour(kWhite);
  WriteAt(0, 0,
          FormatReal(s, 0, 0).Append(Cp437(Say(TextName::kObjectNumberLabel))).Append(body.name));
  WriteAt(
      0, 1,
      Cp437(Say(TextName::kObjectMassLabel)).Append(FormatReal(body.mass, 99, 3)).Append(" kg"));
  WriteAt(0, 2, Cp437(Say(TextName::kObjectAnglesRow)));
  WriteAt(0, 3, Cp437(Say(TextName::kObjectSpeedRow)));
  WriteAt(0, 4, Cp437(Say(TextName::kObjectMotionLabel)));

  objectPanel.longestNameLength = 0;
  WriteAt(0, kListRow,
          Cp437(Say(TextName::kDistanceHeadingStart))
              .Append(body.name)
              .Append(Cp437(Say(TextName::kDistanceHeadingEnd))));
  ForOtherBodies(s, [](int16_t i, int row) {
    SetDrawColour(table.bodies[i].colour);
    WriteAt(0, row, Cp437("■ "));
    SetDrawColour(kWhite);
    WriteAt(2, row, table.bodies[i].name);
    if (table.bodies[i].name.length > objectPanel.longestNameLength)
      objectPanel.longestNameLength = table.bodies[i].name.length;
  });
  // The colon column follows the longest name.
  const Text rest = Cp437(Say(TextName::kDistanceRow));
  ForOtherBodies(
      s, [&rest](int16_t, int row) { WriteAt(objectPanel.longestNameLength + 2, row, rest); });
}

// The longitude is the body's bearing from the Sun, as the set-up measures it.
void Angles(const BodyFigures& figures) {
  EraseField(3, 8, 2);
  WriteAt(3, 2, Figure(figures.longitude, 5, 1, 5).Append(Cp437("°")));
  EraseField(12, 17, 2);
  WriteAt(12, 2, Figure(figures.latitude, 5, 1, 5).Append(Cp437("°")));
}

// The speed, and the picture with a stroke towards where the body moves in the view: 20
// pixels when the motion lies in the screen plane, shorter the more it points into or out
// of the screen.
void SpeedAndPicture(const Body& body, Real speed) {
  Vec3 v = body.velocity;
  RotateToView(v);
  int16_t mx = 0, my = 0;
  if (speed != 0) {
    mx = RoundToInt16Wrapped(Ext(kStrokeLength) * v.x / speed);
    my = RoundToInt16Wrapped(Ext(kStrokeLength) * v.y / speed);
  }
  EraseField(3, 14, 3);
  WriteAt(3, 3, Figure(speed, 11, 3, 12));

  // The picture is drawn in its own box, clipped to it: a velocity that is no number any
  // more (a simulation that has blown up) gives a stroke of any length, which must not
  // cross the rest of the panel or the date line above it.
  const int16_t px = PanelColumnX(13);
  const int16_t py = RowY(6);
  SetClipViewport(
      static_cast<int16_t>(px - kStrokeLength), static_cast<int16_t>(py - kStrokeLength),
      static_cast<int16_t>(px + kStrokeLength), static_cast<int16_t>(py + kStrokeLength), true);
  constexpr int16_t kCentre = kStrokeLength;  // the picture's centre in its box
  FillBar(0, 0, 2 * kStrokeLength, 2 * kStrokeLength);
  // The radius as stored: the picture keeps the body's own size at every zoom.
  SetPatternFill(metrics.fillPattern, body.colour);
  SetDrawColour(body.colour);
  DrawFilledEllipse(kCentre, kCentre, body.drawRadius, body.drawRadius);
  SetSolidFill(0);
  SetDrawColour(kWhite);
  DrawLine(kCentre, kCentre, static_cast<int16_t>(kCentre + mx),
           static_cast<int16_t>(kCentre + my));
  ClipToWholeScreen();
}

void Distances(int16_t s) {
  ForOtherBodies(s, [s](int16_t i, int row) {
    const Real d = DistanceInAu(i, s);
    EraseField(objectPanel.longestNameLength + 5, objectPanel.longestNameLength + 12, row);
    WriteAt(objectPanel.longestNameLength + 5, row, Figure(d, 7, 4, 8));
  });
}

}  // namespace

void ObjectPanel() {
  const int16_t s = view.selectedBody;
  SetSolidFill(0);
  SetDrawColour(kWhite);
  if (view.selectedBody != objectPanel.previousBody || objectPanel.clearPending ||
      table.bodiesChanged)
    StaticLayer(s);
  const Body& body = table.bodies[s];
  const BodyFigures figures = FiguresOf(s);
  Angles(figures);
  SpeedAndPicture(body, figures.speed);
  Distances(s);
  objectPanel.clearPending = false;
  table.bodiesChanged = false;
  objectPanel.previousBody = view.selectedBody;
}

void RequestFullObjectPanel() { objectPanel.clearPending = true; }

void NoteSelectionChange() { objectPanel.previousBody = view.selectedBody; }
