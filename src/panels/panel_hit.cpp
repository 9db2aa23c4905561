#include "panels/panel_hit.h"

#include "panels/command_table.h"
#include "panels/control_page.h"
#include "panels/object_panel.h"
#include "panels/panel_layout.h"
#include "panels/panel_metrics.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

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

}  // namespace

KeyCode LegendKeyAt(int16_t x, int16_t y, PointerButton button) {
  if (mode.activity == Activity::kDemo || !InPanelColumn(x) || y > ScreenMaxY()) return 0;
  const int row = RowAt(kControlPanelTop, y);
  if (mode.page != ControlPage::kLegend)
    return PageCommandKeyAt(mode.page, static_cast<int16_t>(row));
  const Command* first = CommandOfLegendRow(row, false);
  if (first == nullptr) return 0;
  const Command* second = CommandOfLegendRow(row, true);
  if (second == nullptr) return first->keys[0];
  if (first->legend.eachGlyph && InColumn(x, 0)) return first->keys[0];
  if (first->legend.eachGlyph && InColumn(x, 2)) return second->keys[0];
  return button == PointerButton::kLeft ? first->keys[0] : second->keys[0];
}

// The list as the object panel draws it: the bodies but the selected one, in table order,
// one a row from the row below "Entfernung ... zu :".
int16_t ListedBodyAt(int16_t x, int16_t y) {
  if (mode.activity == Activity::kDemo || !InPanelColumn(x) || y >= kControlPanelTop) return 0;
  if (view.selectedBody != objectPanel.previousBody || objectPanel.clearPending) return 0;
  const int k = RowAt(kObjectPanelTop, y) - kDistanceListRow;
  if (k < 1 || k > table.bodyCount - 1) return 0;
  const int16_t i = static_cast<int16_t>(k < view.selectedBody ? k : k + 1);
  return i;
}
