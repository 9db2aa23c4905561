#pragma once
// How the sky pictures mark a body: a disc in its colour laid over the picture (lifted again
// at the next drawing, so that what lay beneath comes back), the selected one ringed in
// white, the Moon drawn in its phase.
#include <cstdint>

#include "base/real.h"
#include "screen/overlay.h"
#include "sky/sky_bodies.h"

// The radius of body i's mark: the Sun's and the Moon's larger, the Moon's large enough for
// its phase.
int16_t SkyMarkRadius(int16_t i, const SkyBodies& bodies);

// Of the marks of radius SkyMarkRadius at (markX[i], markY[i]) of bodies 1..count (shown[i]
// false: none), the one nearest (x, y) within its radius and 4 pixels more; 0 for none.
int16_t NearestMark(int16_t x, int16_t y, const int16_t* markX, const int16_t* markY,
                    const bool* shown, int16_t count, const SkyBodies& bodies);

// A disc of radius r (pixels) at (x, y) in colour, the picture's viewport-relative pixels.
void LayDisc(Overlay& overlay, int16_t x, int16_t y, int16_t r, uint8_t colour);

// A ring of radius r at (x, y) in colour: the selection's mark.
void LayRing(Overlay& overlay, int16_t x, int16_t y, int16_t r, uint8_t colour);

// The Moon's disc of radius r at (x, y), lit in white on the side towards the Sun (the
// direction (towardsX, towardsY) on the screen) as far as lit, the fraction of the disc seen
// lit; the rest dark grey.
void LayPhaseDisc(Overlay& overlay, int16_t x, int16_t y, int16_t r, Real lit, Real towardsX,
                  Real towardsY);
