#pragma once
// The date line: the simulated date at the top of the panel column, or the date alone at
// the top left in demo mode.

// "Datum: dd.mm.yyyy" (in English "Date: yyyy-mm-dd") in white at the top of the panel
// column; in demo mode only the bare date, in light grey at the top left. Leaves the fill
// solid black and the drawing colour white (light grey in demo mode).
void DrawDate();
