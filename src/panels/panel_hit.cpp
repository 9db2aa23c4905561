#include "panels/panel_hit.h"

#include "panels/control_page.h"
#include "panels/object_panel.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "screen/scan_codes.h"
#include "sim/body_table.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr uint8_t kTab = 9;

// A legend row and its keys; the second is none (found false) on a row with one key.
struct LegendRow {
  int16_t row;
  LegendKey first;
  LegendKey second;
  bool glyphs;  // "+ -": the two keys are drawn at columns 0 and 2
};

constexpr LegendKey Plain(uint8_t code) { return LegendKey{true, false, code}; }

// The rows as ControlPanel draws them.
constexpr LegendRow kLegend[] = {
    {0, Plain('+'), Plain('-'), true},
    {1, Plain(kTab), LegendKey{true, true, kScanShiftTab}, false},
    {2, Plain('V'), {}, false},
    {3, Plain('Z'), {}, false},
    {4, Plain('L'), {}, false},
    {5, Plain('B'), {}, false},
    {6, Plain('D'), {}, false},
    {7, Plain('N'), {}, false},
    {8, Plain('F'), {}, false},
    {9, Plain(8), {}, false},  // "Del": Backspace
    {10, Plain('<'), Plain('>'), true},
    {11, Plain('A'), {}, false},
    {12, Plain(27), {}, false},  // "Esc"
    {13, Plain('K'), {}, false},
    {14, Plain('7'), Plain('9'), true},
    {15, Plain('4'), Plain('6'), true},
    {16, Plain('1'), Plain('3'), true},
};

// The row of a panel starting at top that y lies in (a row is lineHeight pixels: the text
// and the gap below it); -1 above the panel.
int RowAt(int16_t top, int16_t y) {
  if (y < top || metrics.lineHeight == 0) return -1;
  return (y - top) / metrics.lineHeight;
}

bool InPanelColumn(int16_t x) { return x >= kPanelLeft && x <= ScreenMaxX(); }

bool InColumn(int16_t x, int column) {
  return x >= PanelColumnX(column) && x < PanelColumnX(column + 1);
}

// The key rows of a Kepler page, as the pages draw them: the first-law page's TAB and K,
// the third-law page's K on its last row when that row is free.
LegendKey PageKeyAt(int row) {
  if (pages.current == ControlPage::kFirstLaw) {
    if (row == kFirstLawTabRow) return Plain(kTab);
    if (row == kFirstLawKRow) return Plain('K');
  }
  if (pages.current == ControlPage::kThirdLaw && row == kPageRows - 1 &&
      pages.rows[kPageRows - 1].length > 0 && pages.rows[kPageRows - 1].chars[2] == 'K') {
    return Plain('K');
  }
  return {};
}

}  // namespace

LegendKey LegendKeyAt(int16_t x, int16_t y, PointerButton button) {
  if (view.demoMode || !InPanelColumn(x) || y > ScreenMaxY()) return {};
  const int row = RowAt(kControlPanelTop, y);
  if (pages.current != ControlPage::kLegend) return PageKeyAt(row);
  for (const LegendRow& legend : kLegend) {
    if (legend.row != row) continue;
    if (!legend.second.found) return legend.first;
    if (legend.glyphs && InColumn(x, 0)) return legend.first;
    if (legend.glyphs && InColumn(x, 2)) return legend.second;
    return button == PointerButton::kLeft ? legend.first : legend.second;
  }
  return {};
}

// The list as the object panel draws it: the bodies but the selected one, in table order,
// one a row from the row below "Entfernung ... zu :".
int16_t ListedBodyAt(int16_t x, int16_t y) {
  if (view.demoMode || !InPanelColumn(x) || y >= kControlPanelTop) return 0;
  if (view.selectedBody != objectPanel.previousBody || objectPanel.clearPending) return 0;
  const int k = RowAt(kObjectPanelTop, y) - kDistanceListRow;
  if (k < 1 || k > table.bodyCount - 1) return 0;
  const int16_t i = static_cast<int16_t>(k < view.selectedBody ? k : k + 1);
  return i;
}
