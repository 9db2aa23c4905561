#pragma once
// What a click on the panel column means: the control panel's legend is a menu of its keys,
// and the object panel's distance list names bodies.
#include <cstdint>

#include "screen/input.h"

struct LegendKey {
  bool found = false;
  bool extended = false;  // 0 and code as its scan code (Shift-Tab)
  uint8_t code = 0;
};

// The key of the legend row at (x, y). On a row with two keys ("+ -", "TAB", "< >", "7 9",
// "4 6", "1 3") each key glyph is its own key; the rest of the row is the first key with
// the left button and the second with the right one. Nothing in demo mode, nor on the
// empty row or outside the legend.
LegendKey LegendKeyAt(int16_t x, int16_t y, PointerButton button);

// The body whose row of the distance list lies at (x, y); 0 when none does, or when the
// list on the screen is about to be drawn anew (the selection changed, or clearPending).
int16_t ListedBodyAt(int16_t x, int16_t y);
