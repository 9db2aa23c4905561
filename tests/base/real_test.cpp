/*
 * Pins the rounding conversions at the places where they are easiest to get wrong: exact halves,
 * the ends of the integer range, infinities and NaN. The literal checks of RoundToInt32Saturated
 * come first, because the same function then serves as the yardstick for the conversion that takes
 * a Real. The 16-bit conversion wraps while the 32-bit ones clamp, so the same input may give
 * different kinds of result.
 */
#include "base/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Ext kInf = std::numeric_limits<Ext>::infinity();
constexpr Ext kNaN = std::numeric_limits<Ext>::quiet_NaN();

TEST(RealConversions, RoundHalfEvenGoesToTheEvenNeighbour) {
  const struct {
    Ext in, out;
  } cases[] = {{0.5L, 0},
               {1.5L, 2},
               {2.5L, 2},
               {-2.5L, -2},
               {3.5L, 4},
               {-0.5L, 0},
               {0.49L, 0},
               {2.51L, 3},
               // Just past a half, and beyond the range of a 64-bit integer.
               {0.5L + 0x1p-60L, 1},
               {-0.5L - 0x1p-60L, -1},
               {1e18L + 0.5L, 1e18L},
               {1e18L + 1.5L, 1e18L + 2},
               {0x1p63L + 2, 0x1p63L + 2}};
  // The message narrows to double, so 0.5 + 2^-60 prints like an exact half; go by the expected
  // value to tell the rows apart.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << static_cast<double>(c.in);
  // EXPECT_EQ treats 0 and -0 as equal, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4L)));  // a negative value rounds to -0
  EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
  EXPECT_EQ(RoundHalfEven(-kInf), -kInf);
}

TEST(RealConversions, Int16KeepsTheLowBitsAndSendsNonNumbersOffScreen) {
  EXPECT_EQ(RoundToInt16Wrapped(2.5L), 2);
  EXPECT_EQ(RoundToInt16Wrapped(-32768.0L), -32768);
  // 32768 is 0x8000, which read as a signed 16-bit number is -32768.
  EXPECT_EQ(RoundToInt16Wrapped(32768.0L), -32768);
  EXPECT_EQ(RoundToInt16Wrapped(65536.0L + 7), 7);
  EXPECT_EQ(RoundToInt16Wrapped(-65536.0L - 7), -7);
  // 1e30 contains the factor 2^30, so its low sixteen bits are zero and both sides are 0.
  EXPECT_EQ(RoundToInt16Wrapped(1e30L), static_cast<int16_t>(std::fmod(1e30L, 65536.0L)));
  EXPECT_EQ(RoundToInt16Wrapped(kNaN), INT16_MIN);
  EXPECT_EQ(RoundToInt16Wrapped(kInf), INT16_MIN);
  EXPECT_EQ(RoundToInt16Wrapped(-kInf), INT16_MIN);
}

TEST(RealConversions, Int32SaturatesAndMapsNaNToZero) {
  EXPECT_EQ(RoundToInt32Saturated(1e300L), INT32_MAX);
  EXPECT_EQ(RoundToInt32Saturated(-1e300L), INT32_MIN);
  EXPECT_EQ(RoundToInt32Saturated(kInf), INT32_MAX);
  EXPECT_EQ(RoundToInt32Saturated(kNaN), 0);
  EXPECT_EQ(RoundToInt32Saturated(86400.5L), 86400);
  // Halves to even on both sides of the hardware conversion's range, and at its ends.
  EXPECT_EQ(RoundToInt32Saturated(-2.5L), -2);
  EXPECT_EQ(RoundToInt32Saturated(-3.5L), -4);
  EXPECT_EQ(RoundToInt32Saturated(-0.5L), 0);
  EXPECT_EQ(RoundToInt32Saturated(2147483646.5L), 2147483646);
  // This rounds to 2147483647, which still fits; the half in the next line goes to the even
  // 2147483648 and has to be clamped.
  EXPECT_EQ(RoundToInt32Saturated(2147483646.75L), INT32_MAX);
  EXPECT_EQ(RoundToInt32Saturated(2147483647.5L), INT32_MAX);
  EXPECT_EQ(RoundToInt32Saturated(-2147483647.5L), INT32_MIN);
  EXPECT_EQ(RoundToInt32Saturated(-2147483648.5L), INT32_MIN);
  // The inline rounding of a Real gives the same, halves, both ends and NaN included.
  for (const Real v : {0.0,           -0.0,         0.5,
                       1.5,           2.5,          -0.5,
                       -1.5,          -2.5,         0.49999999999999994,
                       -3.5000001,    639.5,        1e6,
                       -1e6,          1e6 + 0.5,    2147483646.5,
                       2147483646.75, 2147483647.0, -2147483647.5,
                       -2147483648.5, 0x1p51 + 1,   1e300,
                       -1e300,        double(kInf), -double(kInf),
                       double(kNaN)}) {
    EXPECT_EQ(RoundRealToInt32Saturated(v), RoundToInt32Saturated(v)) << v;
  }
  // Quarters are exact in binary, so the sweep from -1000 to 1000 meets each half exactly, and
  // nextafter adds the closest value on either side.
  for (int quarter = -4000; quarter <= 4000; ++quarter) {
    const Real v = quarter / 4.0;
    for (const Real w : {std::nextafter(v, -1e9), v, std::nextafter(v, 1e9)}) {
      ASSERT_EQ(RoundRealToInt32Saturated(w), RoundToInt32Saturated(w)) << w;
    }
  }
  EXPECT_EQ(TruncToInt32Saturated(-2.9L), -2);
  EXPECT_EQ(TruncToInt32Saturated(20.99L), 20);
  EXPECT_EQ(TruncToInt32Saturated(kNaN), 0);
  EXPECT_EQ(TruncToInt32Saturated(-kInf), INT32_MIN);
}

}  // namespace
