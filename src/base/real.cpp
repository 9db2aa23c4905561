#include "base/real.h"

#include <cfenv>
#include <cmath>
#include <limits>

Ext RoundHalfEven(Ext value) {
  // The default floating-point environment rounds to nearest, ties to even; the program
  // never changes it, but state the mode here rather than rely on it silently.
  const int previous = std::fegetround();
  if (previous != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const Ext rounded = std::nearbyint(value);
  if (previous != FE_TONEAREST) std::fesetround(previous);
  return rounded;
}

int16_t RoundToInt16Wrapped(Ext value) {
  const Ext rounded = RoundHalfEven(value);
  if (!std::isfinite(rounded)) return std::numeric_limits<int16_t>::min();
  // fmod is exact, so the remainder is the integer's low bits however large it is.
  const Ext low = std::fmod(rounded, 65536.0L);
  return static_cast<int16_t>(static_cast<int32_t>(low));
}

static int32_t ClampToInt32(Ext integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= 2147483647.0L) return std::numeric_limits<int32_t>::max();
  if (integral <= -2147483648.0L) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(integral);
}

int32_t RoundToInt32Saturated(Ext value) { return ClampToInt32(RoundHalfEven(value)); }

int32_t TruncToInt32Saturated(Ext value) { return ClampToInt32(std::trunc(value)); }
