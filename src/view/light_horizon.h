#pragma once
// The light horizon: the boundary between a body's lit and dark halves, seen in the view.
#include <cstdint>

#include "base/vector.h"

// The terminator of a disc of radius r at (x, y) for dir, the direction to the Sun already
// turned into view coordinates, sampled at thirteen angles. Drawing it again in colour 0
// with the same arguments clears exactly its pixels. dir = 0 draws nothing.
void DrawLightHorizon(int16_t x, int16_t y, int16_t r, Vec3 dir, uint8_t colour);
