#pragma once
#include <cstdint>

// The program's random numbers: uniform integers, seeded at start from the word seed=,
// else from the time of day; R seeds them again with the same seed.
uint32_t ClockSeed();            // a seed from the time of day, different at every start
void SeedRandom(uint32_t seed);  // the same seed gives the same sequence
// A uniform integer from 0 to n - 1; 0 when n is below 1.
int32_t RandomBelow(int32_t n);
