#pragma once
// The panel column beside the scene: where it starts and where its parts sit. Panels
// count in text cells: a column is charWidth pixels, a row lineHeight.
#include <cstdint>

#include "panels/panel_metrics.h"
#include "view/screen_layout.h"  // kPanelLeft

constexpr int16_t kObjectPanelTop = 20;    // y of row 0 of the object panel
constexpr int16_t kControlPanelTop = 290;  // y of row 0 of the control and Kepler panels
constexpr int16_t kDistanceListRow = 8;    // object panel: "Entfernung ... zu :"; the list below

inline int16_t PanelColumnX(int column) {
  return static_cast<int16_t>(kPanelLeft + column * metrics.charWidth);
}
inline int16_t PanelRowY(int16_t top, int row) {
  return static_cast<int16_t>(top + row * metrics.lineHeight);
}
