#pragma once
// Which body of the picture now on the screen lies under a screen point: the pointer's
// way of naming a body.
#include <cstdint>

// The body whose disc, as last drawn, covers (x, y), or whose centre lies within a few
// pixels of it (small discs are hard to hit); where several do, the one in front. 0 when
// none does, or the point lies outside the scene area.
int16_t BodyAt(int16_t x, int16_t y);
