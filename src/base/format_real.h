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
