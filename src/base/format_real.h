#pragma once
// The one routine that turns a number into panel text.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"

// Width 99 selects the power-of-ten form "m.ddd∙10^e"; every other width the fixed-point
// form, right-aligned in the width, which gives up decimals (down to one) until it fits.
// Decimals round halves away from zero. NaN and infinities show "NaN", "Inf", "-Inf".
// The text never exceeds 255 characters: what would lie beyond is dropped.
Text FormatReal(Real value, int16_t width, int16_t decimals);

// The value in at most cells characters, as a panel's figure that must keep to its cells:
// fixed point with the decimals given, fewer where they do not fit; else the power-of-ten
// form with as many decimals as fit; else ">99..." or "<-9..." filling the cells, for a
// value beyond them. NaN and the infinities as FormatReal writes them.
Text FittedReal(Real value, int16_t cells, int16_t decimals);
