#pragma once
// Asteroids: bodies of random mass that come in from beyond a corner of the screen
// towards a random point near the scene's centre.
#include "sim/body_table.h"  // asteroidSerial

// Appends one asteroid, or does nothing when sixteen bodies are live. Sets bodiesChanged.
// Its name is the asteroid's word and its number, "Asteroid 3".
void AddAsteroid();

// Whether a name starts with the asteroid's word ("Asteroid"): so the demo's recycling
// knows which bodies it may replace.
bool IsAsteroidName(const Text& name);
