#pragma once
// The one mapping from the world to the screen: three plane rotations by the view angles,
// the division by the scale, the pixel-aspect correction on y, rounding halves to even,
// and the offset of the scene centre.
#include <cstdint>

#include "base/vector.h"

// Turns v by angleW1 (x-y plane), then angleW2 (y-z plane), then angleW3 (x-z plane);
// each new component is stored as a Real before the next stage reads it. The rotated z
// is the depth: a larger z lies in front.
void RotateToView(Vec3& v);
void RotateToViewPrevious(Vec3& v);  // the same under previousAngleW1..previousAngleW3

// Screen offsets of p (pixel units) from the scene centre under angleW1..angleW3:
// sx = Round(x'), sy = Round(y' * aspectRatio). Finite values keep the low 16 bits of the
// rounded value; NaN and infinities give -32768, a point far off every screen edge.
void ProjectToScreen(Vec3 p, int16_t& sx, int16_t& sy);

// The same under previousAngleW1..previousAngleW3, the angles of the picture on the screen.
void ProjectToScreenPrevious(Vec3 p, int16_t& sx, int16_t& sy);

// A world position (metres) on the screen: divided by viewScale, projected, and centreX,
// centreY added in 16-bit arithmetic. The path every body, asteroid and sector point takes.
void PlaceOnScreen(const Vec3& position, int16_t& x, int16_t& y);
void PlaceOnScreenPrevious(const Vec3& position, int16_t& x, int16_t& y);
