/*
 * Checks powers, decimal logarithms and the vector routines, exactly where the result is exact and
 * within a tolerance elsewhere.
 */
#include "base/vector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Power, ZeroExponentGivesExactlyOne) { EXPECT_EQ(Power(10, 0), 1.0); }

TEST(Power, IsCloseToTheDecimalPower) {
  for (int n = -30; n <= 30; ++n) {
    const Real expected = std::stod("1e" + std::to_string(n));
    // The quotient makes the tolerance relative, so it is equally strict at 1e-30 and 1e30.
    EXPECT_NEAR(Power(10, n) / expected, 1.0, 1e-14) << n;
  }
}

TEST(Log10, ZeroOneAndExactPowersOfTen) {
  // Zero has no logarithm; the function gives 0 for it.
  EXPECT_EQ(Log10(0), 0.0);
  EXPECT_EQ(Log10(1), 0.0);
  EXPECT_EQ(Log10(1000), 3.0);
  EXPECT_EQ(Log10(0.01), -2.0);
  EXPECT_EQ(Log10(1e24), 24.0);
  EXPECT_NEAR(Log10(5.975e24), 24.7763, 1e-4);
}

TEST(VectorRoutines, ResultMayBeAnInput) {
  const Vec3 a{5, 7, 9};
  const Vec3 b{1, 2, 3};
  Vec3 r = a;
  VecSub(r, r, b);
  EXPECT_EQ(r.x, 4);
  EXPECT_EQ(r.y, 5);
  EXPECT_EQ(r.z, 6);
  // Now the result is the second operand.
  r = b;
  VecSub(r, a, r);
  EXPECT_EQ(r.x, 4);
  EXPECT_EQ(r.y, 5);
  EXPECT_EQ(r.z, 6);
  VecMul(r, r, 2);
  EXPECT_EQ(r.x, 8);
  EXPECT_EQ(r.y, 10);
  EXPECT_EQ(r.z, 12);
  VecDiv(r, r, 4);
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 2.5);
  EXPECT_EQ(r.z, 3);
}

}  // namespace
