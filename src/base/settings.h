#pragma once
// The program's settings and the globals the main loop writes for the other subsystems.
// StartUp gives them their first values; until then every one is zero or false.
#include <cstdint>

#include "base/real.h"

extern bool demoMode;           // full-screen demo that keeps replacing lost asteroids
extern int16_t sizeDivisor;     // drawn body radii are divided by it (integer division)
extern int16_t asteroidCount;   // asteroids created at start-up in demo mode
extern int16_t graphDriver;     // driver code handed to OpenGraphics (VGA)
extern int16_t graphMode;       // mode code handed to OpenGraphics (640 x 480, 16 colours)
extern Real aspectRatio;        // xAsp / yAsp of the screen's pixels, for the projection
extern uint8_t charWidth;       // width of one blank: the column unit of the panels
extern uint8_t lineHeight;      // text height plus 3: the row unit of the panels
extern uint8_t fillPattern[8];  // one-pixel checkerboard used by the object panel
extern int16_t previousBody;    // the selection at the last drawing
extern int16_t selectedBody;    // index of the selected body
extern bool lightHorizon;       // draw the light horizons
extern bool orbitLines;         // leave orbit lines behind moving bodies
extern bool showVectors;        // draw the force vectors
extern bool clearPending;       // the object panel must be drawn in full at the next drawing
extern Real angleW1;            // view rotation angles, radians
extern Real angleW2;
extern Real angleW3;
extern bool centring;  // keep the selected body at the scene origin

extern uint8_t lastKey;       // the key read in this pass, 0 when none
extern Real previousAngleW1;  // the view angles of the picture now on the screen
extern Real previousAngleW2;
extern Real previousAngleW3;
extern bool previousLightHorizon;  // the light-horizon marks of the last drawing exist
extern int32_t largestFreeBlock;   // largest free block of dynamic memory, written at the end
