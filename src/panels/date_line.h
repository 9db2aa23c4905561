#pragma once
// The date line: the simulated date at the top of the panel column, or the date alone at
// the top left in demo mode.
#include <cstdint>

#include "base/text.h"
#include "sim/calendar.h"

// What the date line keeps between its drawings.
struct DateLineState {
  int16_t demoWidth = 0;  // pixels of the date drawn last in demo mode, over the scene
  SimDate shown;          // the date the line shows now; month 0 before the first

  bool operator==(const DateLineState&) const = default;
};

extern DateLineState dateLine;

// The date d as the date line writes it, without the line's label ("19.12.1974").
Text DateAsTheLineWritesIt(const SimDate& d);

// "Datum: dd.mm.yyyy" (in English "Date: yyyy-mm-dd") in white at the top of the panel
// column; in demo mode only the bare date, in light grey at the top left. Leaves the fill
// solid black and the drawing colour white (light grey in demo mode). Each date first
// wipes the digits of the one before: in the panel column as far as the longest date the
// calendar can reach; in demo mode, where the scene lies under the date, the cells of a
// four-digit year's date or of the last date drawn, if that was longer.
void DrawDate();
