#pragma once
// Asteroids: bodies of random mass that come in from beyond a corner of the screen
// towards a random point near the scene's centre.
#include "sim/body_table.h"  // asteroidSerial

// Appends one asteroid, or does nothing when sixteen bodies are live. Sets bodiesChanged.
void AddAsteroid();
