#pragma once
// The main loop: pass after pass, a waiting key carried out by the handler of the state
// the program is in (Kepler test, normal, demo), and, when no further key waits, one
// simulation step with the drawing before it. Keys come before steps.

// Passes until Esc (outside demo mode) or any key but D (in demo mode) ends it.
void RunMainLoop();

// One pass; true when it ends the loop.
bool MainLoopPass();

// The simulation step alone: recycling, centring, date and object panel, scene, Kepler
// step, snapshot, then forces, velocities and positions.
void SimulationStep();
