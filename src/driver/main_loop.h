#pragma once
// The main loop: pass after pass, a waiting key carried out by the handler of the state
// the program is in (Kepler test, normal, demo), and, when no further key waits, one
// simulation step with the drawing before it. Keys come before steps.
#include "screen/backend.h"

// Passes until Esc (outside demo mode) or any key but D (in demo mode) ends it.
void RunMainLoop();

// One pass of the loop, in four steps: wait and pump (the backend's events into the input
// ring; the pause and the pace sleep here), read input (the backend then hears which keys
// act), step (only when no further input
// waits, so that a run of keys is carried out before the next step), present. True when
// the pass ends the program.
bool MainLoopPass();

// The input of a pass, in the ring's order: pointer events up to the first that runs a
// command, else one key for the handler of the state the program is in. True when it took
// any input.
bool ReadPassInput();

// The end test: Esc outside demo mode, any key but D (lastKey not 0) in demo mode.
bool PassEnds();

// The picture now on the screen, for the next drawing to paint over, and the bodies one
// step earlier, for the object panel and the Kepler test: savedBodies and savedBodyCount,
// the view angles and the light-horizon flag.
void TakeSnapshot();

// The end of every step: the snapshot of the picture just drawn, then the physics.
void SnapshotAndIntegrate();

// One simulation step: the drawing first, then the snapshot and the physics, so that the
// screen always shows the state before the latest step.
void SimulationStep();
