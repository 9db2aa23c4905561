#pragma once
// The Kepler second-law test: the area the Sun-body line sweeps, summed step by step and
// shown with the time and the area per time, and in slices of equal time; at its end
// (F, or a whole turn) the swept sector filled, slice by slice.
#include <cstdint>

#include "base/vector.h"

// Starts the test on the selected body, its area, time and points from nothing; the Sun
// (body 1) sweeps no area about itself, and nothing starts on it.
void StartKeplerTest();

// Records the screen point of a world position (metres) in keplerPoints; a point equal to
// the one before it is not stored, and past 10000 points the last slot follows the body.
void KeplerAddPoint(Vec3 p);

// One simulation step of the running test: its panel at the first step, the step's
// triangle added to the area and to its slice, the step added to the time, the values and
// the two radii. At a whole turn the test finishes itself as KeplerFinish does.
void KeplerStep();

// The area swept per second so far, m²/s, as the test's panel shows it.
Real AreaPerTime();

// Whether the Sun-body line of the test has swept a whole turn (in either sense).
bool KeplerTurnComplete();

// Fills the recorded sector, waits for one key (or a click), erases it, redraws the recorded path,
// ends the test and brings the control panel back.
void KeplerFinish();

// Whether the screen point (x, y) lies on the test panel's "F Stop Kreisausschnitt" row
// while the panel is shown: a click there is F.
bool KeplerStopRowAt(int16_t x, int16_t y);
