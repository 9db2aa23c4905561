#pragma once
// The panel column's texts as text, for the page's copy that screen readers read: kept from
// the lines of text the program draws there, each character a cell at its place, and
// checked against the picture the canvas shows, so that what a bar or a wipe has erased
// goes too. Pure functions of what is drawn and shown, so they test without a browser.
#include <cstddef>
#include <cstdint>
#include <string_view>

// The panel column begins right of the line between the scene and the panels.
constexpr int kPanelTextLeft = 432;

// Forgets every cell (a new window).
void PanelTextClear();

// A line of text drawn at (x, y), the top-left corner of its box, in the colour (0: in
// black, which erases the cells it covers). Its characters that draw nothing (blanks)
// change nothing, as on the screen.
void PanelTextDrawn(int16_t x, int16_t y, uint8_t colour, std::string_view cp437);

// Drops the cells whose glyph the picture (640 x 480 palette indices, row-major) no longer
// shows in their colour, then writes the rows as UTF-8 lines "y x text\n", top to bottom:
// the row's first cell at (x, y), the gaps between its cells as blanks. Returns the number
// of bytes written (at most capacity; rows that do not fit are left out whole).
std::size_t PanelTextRows(const uint8_t* shown, char* out, std::size_t capacity);
