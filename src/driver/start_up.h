#pragma once
// Everything from the program's start to its main loop: the first value of every
// setting, the start options, the planet-count prompt, the solar system, the graphics
// screen and its metrics, the first snapshot, the demo asteroids and the first panel.
// Runs once. Ends the program itself for --help and --version (exit code 0), and when no
// window can open or the prompt gets no answer (exit code 1).

#include "driver/start_options.h"

void StartUp(StartOptions options);

// The part of StartUp after the graphics screen opened: the demo's frame, the first
// snapshot, the demo asteroids, the start of the period counts, the first panel.
void BeginRun();

// R: the program as it started, from the same start options (the planet count the prompt
// gave among them) and the same seed of the random numbers, and no prompt; every global back to its
// start value, the calendar at its start, the window kept.
void Restart();
