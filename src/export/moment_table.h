#pragma once
// The table of the present moment (T): the date; every body's name, mass, place and
// velocity in the simulation's frame, its distance from the Sun, l, b and speed; the
// periods as the third-law page measures them; the first-law values of the selected body;
// and while the second-law test runs its A, t and A/t. Every figure comes from the
// routine its panel shows it from.
#include "export/csv_writer.h"

void WriteMomentTable(CsvWriter& csv);

// T: the next step writes the table of the moment it draws.
void RequestMomentTable();

// In each simulation step, after the drawing, when T asked for it: the table as a file
// (natively umlaufwerk-NNNN.csv beside the screenshots, in the browser a download), and
// one line on standard error that names it.
void SaveRequestedMomentTable();
