#pragma once
// The planet-count prompt on the text screen, asked until the answer is a number from 1
// to 14. At the end of input (Ctrl+D, a closed pipe) the program ends with exit code 1
// and a short message on standard error, since no answer can come any more.

#include <cstdint>

int16_t AskPlanetCount();  // the answer
