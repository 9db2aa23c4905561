#pragma once
// The pointer in the main loop. What a key can say, the pointer says by running that key's
// command: a wheel notch over the scene is "<" or ">", a drag turns the view in steps of the
// angle keys, a click on a legend row is that row's key. A click on a body in the scene or
// a row of the distance list selects that body, the pointer's one command of its own. In the
// Kepler test only a click on its "F" row acts (as F); in demo mode the pointer does nothing.
#include <cstdint>

// Pixels of drag per step of 9 degrees: a drag across the scene turns it about 180.
constexpr int16_t kDragStepPixels = 21;

// Takes the pointer events at the head of the input ring, up to the first that runs a
// command. True when one did: that is the pass's command. tookEvents tells whether any
// event was taken.
bool TakePointerInput(bool& tookEvents);
