#pragma once
// The number model: every physical quantity is a Real; expressions are evaluated in
// the extended type Ext and rounded to Real where they are stored.
//
// The conversions below are the only way a real becomes an integer. Each is defined for
// every input, NaN and ±infinity included (a plain cast of an out-of-range double is
// undefined behaviour).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

using Real = double;
// Where long double is the 80-bit extended format (x86), Ext is that. Where it is only a
// quadruple format done in software (WebAssembly), Ext is double: quadruple arithmetic
// makes a step ten to fifteen times slower there and brings the results no closer to the
// 80-bit ones (either way they differ from them by about 1e-11 after 10 000 steps and draw
// the same pictures).
using Ext = std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;

// π to the precision of Ext, the one value every angle of the program is converted with:
// the orbital elements of the set-up, the bearings, the light horizon's samples and the
// panels' degrees. The panels used to divide by π rounded to 16 digits
// (3.141592653589793), 2.4e-16 less; that moves a panel angle by at most one unit in the
// last place of its Real, and no shown digit (whole degrees, tenths in the object panel):
// of 2e7 random bearings a fifth differed in their bits and none in their text.
constexpr Ext kPi = 3.14159265358979323846264338327950288L;

// Nearest integer, a value exactly halfway going to the even neighbour (0.5 -> 0, 1.5 -> 2).
// Still a real: NaN and ±infinity come back unchanged.
Ext RoundHalfEven(Ext value);

// RoundHalfEven, then the low 16 bits of the integer, as the screen arithmetic keeps them.
// NaN and ±infinity give INT16_MIN: a point far off every screen edge.
int16_t RoundToInt16Wrapped(Ext value);

// RoundHalfEven, clamped to the int32_t range; NaN gives 0.
int32_t RoundToInt32Saturated(Ext value);

// RoundToInt32Saturated for a Real, inline and without the extended type: the first law's
// ellipse rounds every point it traces here. Adding and taking away 1.5 * 2^52 leaves a
// double of less than 2^51 whole, its halves gone to even in the default rounding mode,
// which the program never leaves.
inline int32_t RoundRealToInt32Saturated(Real value) {
  constexpr Real kShift = 0x1.8p52;
  if (std::fabs(value) < 2147483647.0) return static_cast<int32_t>((value + kShift) - kShift);
  return RoundToInt32Saturated(value);
}

// Truncation toward zero, clamped to the int32_t range; NaN gives 0.
int32_t TruncToInt32Saturated(Ext value);

// Truncation toward zero, clamped to ±2^62 (so that sums of two stay in int64_t); NaN
// gives 0.
int64_t TruncToInt64Clamped(Real value);

// The bits of a Real, for remembering a value exactly (std::bit_cast is not in every
// standard library yet).
inline uint64_t BitsOf(Real value) {
  static_assert(sizeof(Real) == sizeof(uint64_t));
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
