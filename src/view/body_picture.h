#pragma once
// The picture of one body in the scene: a disc (ringed in white when selected), its force
// vector, a stub of its orbit trail and its light horizon. Erasing replays the picture of
// the last drawing from savedBodies in colour 0.
#include <cstdint>

#include "sim/body_table.h"

// drawRadius div sizeDivisor; a divisor below 1 counts as 1.
int16_t DrawnRadius(const Body& body);

// Paints over in colour 0 what the last drawing showed of body i, at (ox, oy): the disc
// when withDisc is set, the force vector while vectors are shown or V was read in this
// pass (vectorKeyRead), the light horizon when the last drawing had them. A body added
// since the last drawing (i beyond savedBodyCount) was never drawn, and nothing is
// painted for it.
void EraseBodyPicture(int16_t i, int16_t ox, int16_t oy, bool withDisc);

// Draws body i at (nx, ny) with the extras that are switched on; the trail stub only
// when the body has moved on the screen since the last drawing.
void DrawBodyPicture(int16_t i, int16_t nx, int16_t ny, bool moved);
