#include "base/settings.h"

bool demoMode = false;
int16_t sizeDivisor = 0;
int16_t asteroidCount = 0;
int16_t graphDriver = 0;
int16_t graphMode = 0;
Real aspectRatio = 0;
uint8_t charWidth = 0;
uint8_t lineHeight = 0;
uint8_t fillPattern[8] = {};
int16_t previousBody = 0;
int16_t selectedBody = 0;
bool lightHorizon = false;
bool orbitLines = false;
bool showVectors = false;
bool clearPending = false;
Real angleW1 = 0;
Real angleW2 = 0;
Real angleW3 = 0;
bool centring = false;

uint8_t lastKey = 0;
Real previousAngleW1 = 0;
Real previousAngleW2 = 0;
Real previousAngleW3 = 0;
bool previousLightHorizon = false;
int32_t largestFreeBlock = 0;
