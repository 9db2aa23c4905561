#include "base/random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace {
std::mt19937 generator;
}

uint32_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void SeedRandom(uint32_t seed) { generator.seed(seed); }

// The generator's 32 bits scaled to 0 .. n - 1 by one multiplication. Not
// std::uniform_int_distribution: its algorithm is each standard library's own, and the same
// seed must give the same asteroids in every build of the program (the browser's too).
int32_t RandomBelow(int32_t n) {
  if (n < 1) return 0;
  return static_cast<int32_t>((uint64_t{generator()} * static_cast<uint32_t>(n)) >> 32);
}
