#include "base/real.h"

#include <cmath>
#include <limits>

// Halves to even without touching the floating-point environment. For 0 <= value < 2^63
// the floor and the fraction value - floor are exact in the extended type, so the
// comparison with one half decides exactly; a negative value rounds as its mirror image
// (which also keeps the sign of a zero result). Larger values, NaN and infinities are
// already whole or have no neighbour and come back unchanged.
Ext RoundHalfEven(Ext value) {
  if (!(std::fabs(value) < 0x1p63)) return value;
  if (std::signbit(value)) return -RoundHalfEven(-value);
  const Ext below = std::floor(value);
  const Ext fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int16_t RoundToInt16Wrapped(Ext value) {
  // Every pixel of the scene comes through here. The hardware conversion rounds halves to
  // even in the default rounding mode, which the program never leaves, and the 64-bit
  // integer's conversion keeps its low 16 bits.
  if (std::fabs(value) < 0x1p62) return static_cast<int16_t>(std::llrint(value));
  const Ext rounded = RoundHalfEven(value);
  if (!std::isfinite(rounded)) return std::numeric_limits<int16_t>::min();
  // fmod is exact, so the remainder is the integer's low bits however large it is.
  const Ext low = std::fmod(rounded, 65536.0);
  return static_cast<int16_t>(static_cast<int32_t>(low));
}

static int32_t ClampToInt32(Ext integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (integral <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(integral);
}

int32_t RoundToInt32Saturated(Ext value) {
  // The first law's ellipse rounds every point it traces here: inside the range the
  // hardware conversion gives the same halves to even, at a fraction of the cost.
  if (std::fabs(value) < 2147483647.0L) return static_cast<int32_t>(std::llrint(value));
  return ClampToInt32(RoundHalfEven(value));
}

int32_t TruncToInt32Saturated(Ext value) { return ClampToInt32(std::trunc(value)); }
