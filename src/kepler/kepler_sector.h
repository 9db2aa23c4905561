#pragma once
// The recorded sector on the screen: the radii drawn while the test runs, and the two
// halves of the test's end around its pause for a key. It draws what the swept-area test
// (kepler/swept_area.h, above it) has recorded and knows nothing of the test itself. Every line and
// fill is drawn only between points that exist, so a test that ended before its first step draws
// nothing.
#include <cstdint>

// The first radius (point 1 to point 2) and the current one (point 1 to the last point)
// in the drawing colour, clipped as the caller set it.
void DrawKeplerRadii();

// Clipped to the scene: the sector filled slice by slice, in the selected body's colour
// and a colour no body has in turn. Then, on the whole screen, the prompt for a key in
// place of the "Stop" row of the test's panel, and above it, when turnDone (the test ended
// itself after a whole turn, KeplerTurnComplete), the line that says so.
void ShowKeplerSector(bool turnDone);

// Clipped to the scene: the slices, the sector and its two radii painted over in black
// (with whatever the scene had drawn inside it), then the body's recorded path drawn
// again in its colour.
// Leaves the clip on the scene.
void EraseKeplerSector();
