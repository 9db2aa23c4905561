#pragma once
// The program's settings and the globals the main loop writes for the other subsystems.
// StartUp gives them their first values; until then every one is zero or false.
#include <cstdint>

#include "base/real.h"

extern int16_t asteroidCount;   // asteroids created at start-up in demo mode
extern int16_t graphDriver;     // driver code handed to OpenGraphics (VGA)
extern int16_t graphMode;       // mode code handed to OpenGraphics (640 x 480, 16 colours)
extern uint8_t charWidth;       // width of one blank: the column unit of the panels
extern uint8_t lineHeight;      // text height plus 3: the row unit of the panels
extern uint8_t fillPattern[8];  // one-pixel checkerboard used by the object panel
extern int16_t previousBody;    // the selection at the last drawing
extern bool clearPending;       // the object panel must be drawn in full at the next drawing

extern uint8_t lastKey;           // the key read in this pass, 0 when none
extern int32_t largestFreeBlock;  // largest free block of dynamic memory, written at the end
