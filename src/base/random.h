#pragma once
#include <cstdint>

// The program's random numbers: uniform integers, seeded from the time of day at start.
void SeedRandomFromClock();
void SeedRandom(uint32_t seed);  // for tests: a repeatable sequence
// A uniform integer from 0 to n - 1; 0 when n is below 1.
int32_t RandomBelow(int32_t n);
