#include "base/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937 generator;
}

void SeedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(
      static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

void SeedRandom(uint32_t seed) { generator.seed(seed); }

int32_t RandomBelow(int32_t n) {
  if (n < 1) return 0;
  return std::uniform_int_distribution<int32_t>(0, n - 1)(generator);
}
