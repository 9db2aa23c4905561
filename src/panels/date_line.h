#pragma once
// The date line: the simulated date at the top of the panel column, followed by the object
// panel, or the date alone at the top left in demo mode.

// "Datum: dd.mm.yyyy" in white at the top of the panel column, then the object panel below
// it; in demo mode only the bare date, in light grey at the top left. Leaves the fill solid
// black and the drawing colour white (light grey in demo mode).
void DrawDate();
