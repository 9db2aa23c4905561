#include "base/settings.h"

int16_t asteroidCount = 0;
int16_t graphDriver = 0;
int16_t graphMode = 0;
uint8_t charWidth = 0;
uint8_t lineHeight = 0;
uint8_t fillPattern[8] = {};
int16_t previousBody = 0;
bool clearPending = false;

uint8_t lastKey = 0;
int32_t largestFreeBlock = 0;
