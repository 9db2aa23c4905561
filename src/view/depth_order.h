#pragma once
// The order in which the scene paints its bodies: back to front.
#include <cstdint>

#include "base/one_based_table.h"
#include "sim/body_table.h"

using DepthOrder = OneBasedTable<int16_t, kMaxBodies>;

// order[1..bodyCount] := the live bodies by ascending rotated z of their positions, so
// that a body in front is painted later, over the others. The list starts from
// bodyCount down to 1, and an exchange sort swaps only for a strictly smaller depth:
// when all depths are equal nothing moves and body 1 ends on top.
void SortByDepth(DepthOrder& order);

// The order in which the picture now on the screen was painted: savedBodies[1..count]
// under the previous angles, count at most savedBodyCount.
void SortPictureByDepth(DepthOrder& order, int16_t count);
