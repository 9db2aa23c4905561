#pragma once
// The object panel: the selected body's number, name, mass, longitude and latitude,
// speed, picture and its distances to all other bodies, from y 20 to the control panel.
#include <cstdint>

// Length of the longest name among the other bodies at the last static drawing; the
// distance column follows it.
extern int16_t longestNameLength;

// The static layer when the selection changed or clearPending is set, then the dynamic
// layer. Expects and leaves the drawing colour white and the fill solid black.
void ObjectPanel();
