#include "base/random.h"

#include <gtest/gtest.h>

#include <array>

#include "screen/backend.h"

namespace {

TEST(Random, DrawsCoverZeroToNMinusOneEvenlyAndRepeatWithTheSeed) {
  SeedRandom(42);
  std::array<int, 7> seen{};
  for (int i = 0; i < 70000; ++i) {
    const int32_t v = RandomBelow(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    ++seen[static_cast<std::size_t>(v)];
  }
  for (const int count : seen) EXPECT_NEAR(count, 10000, 500);

  SeedRandom(7);
  const int32_t a = RandomBelow(1000000);
  SeedRandom(7);
  EXPECT_EQ(RandomBelow(1000000), a);
}

// The C++ standard gives mt19937's 10000th number after the default seed 5489: 4123659995.
// Scaled to 0 .. 999 by a library-independent rule, it must give the same draw in every
// build (GCC's library natively, libc++ in the browser), so a seed means the same asteroids.
TEST(Random, TheSameDrawsInEveryStandardLibrary) {
  SeedRandom(5489);
  for (int i = 1; i < 10000; ++i) RandomBelow(1000);
  EXPECT_EQ(RandomBelow(1000), static_cast<int32_t>(4123659995ULL * 1000 >> 32));  // 960
}

TEST(Random, ARangeBelowOneGivesZero) {
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-5), 0);
}

TEST(SystemMemory, TheLargestFreeBlockIsAPositiveByteCount) { EXPECT_GT(LargestFreeBlock(), 0); }

}  // namespace
