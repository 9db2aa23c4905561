#pragma once
// What a click on the panel column means: the control panel's legend is a menu of its keys,
// and the object panel's distance list names bodies.
#include <cstdint>

#include "screen/input.h"

// The key of the legend row at (x, y), as the table of commands lays the legend out; 0 for
// none. On a row with two keys each key glyph is its own key where the row says so ("+ -",
// "< >", "7 9", "4 6", "1 3"); the rest of the row is the first key with the left button
// and the second with the right one ("TAB": Tab and Shift-Tab). Nothing in demo mode, nor
// outside the legend. On a Kepler page, the key rows it shows.
KeyCode LegendKeyAt(int16_t x, int16_t y, PointerButton button);

// The body whose row of the distance list lies at (x, y); 0 when none does, or when the
// list on the screen is about to be drawn anew (the selection changed, or clearPending).
int16_t ListedBodyAt(int16_t x, int16_t y);
