#pragma once
// The swept sector cut into slices of equal time, each the same number of steps: a twelfth
// of the body's period where the periods table has measured it, else 30 days. Equal areas
// in equal times is then a row of equal numbers.
#include <cstdint>

#include "base/real.h"

// Empties the slices and sets their length for the selected body and the time step.
void StartSectorSlices();

// One step of the test, its area swept (m²) and its point recorded: it goes into the
// slice in progress, or begins the next one when that is complete. True when this step
// completed a slice.
bool AddStepToSlices(Ext area);

// Whether slice k holds its steps, neither fewer (still in progress) nor more (the last
// slot, running on once every slice is begun).
bool SliceComplete(int16_t k);

// The recorded points slice k runs through, from the one where it begins to the one
// where it ends, within the points held.
int16_t SliceFirstPoint(int16_t k);
int16_t SliceLastPoint(int16_t k);

// Seconds in each slice.
Real SliceTime();
