#include "base/random.h"

#include <gtest/gtest.h>

#include <array>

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

TEST(Random, ARangeBelowOneGivesZero) {
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-5), 0);
}

}  // namespace
