#pragma once
// Lines and pixels of the scene whose ends are a screen point plus an offset. The sum can
// leave the 16-bit plane of the surface (a body near its edge with a long force vector,
// or a trail stub there); wrapping it would turn a line that runs off the plane into one
// that crosses the whole screen, so the sums are kept wide and the line is cut to the
// plane first. Drawing again with the same arguments sets the same pixels.
#include <cstdint>

void DrawSceneLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);  // drawing colour
void SetScenePixel(int32_t x, int32_t y, uint8_t colour);            // nothing beyond the plane
