/*
 * Defines the shared settings and state variables, zero until other code assigns them.
 */
#include "base/settings.h"

int16_t asteroidCount = 0;
int16_t graphDriver = 0;
int16_t graphMode = 0;

uint8_t lastKey = 0;
int32_t largestFreeBlock = 0;
