#pragma once
// Asteroids: bodies of random mass that come in from beyond a corner of the screen
// towards a random point near the scene's centre.
#include <cstdint>

extern int16_t asteroidSerial;  // asteroids created since start; never decreased

// Appends one asteroid, or does nothing when sixteen bodies are live. Sets clearPending.
void AddAsteroid();
