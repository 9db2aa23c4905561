#pragma once
// The program's settings and the globals the main loop writes for the other subsystems.
// StartUp gives them their first values; until then every one is zero or false.
#include <cstdint>

#include "base/real.h"

extern int16_t asteroidCount;  // asteroids created at start-up in demo mode
extern int16_t graphDriver;    // driver code handed to OpenGraphics (VGA)
extern int16_t graphMode;      // mode code handed to OpenGraphics (640 x 480, 16 colours)

extern uint8_t lastKey;           // the key read in this pass, 0 when none
extern int32_t largestFreeBlock;  // largest free block of dynamic memory, written at the end
