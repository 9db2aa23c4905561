#pragma once
// The main loop: pass after pass, a waiting key carried out by the handler of the state
// the program is in (Kepler test, normal, demo), and, when no further key waits, one
// simulation step with the drawing before it. Keys come before steps.

// Passes until Esc (outside demo mode) or any key but D (in demo mode) ends it.
void RunMainLoop();

// One pass: held while paused (→ lets one through), ReadPassKeys, the simulation step
// when no further key or pointer event waits (after the pace's wait), the picture
// presented when input was taken, the free-memory figure, then PassEnds.
bool MainLoopPass();

// The key part of a pass: lastKey := 0, the pointer events whose turn has come (a click
// on a body is the pass's command), then a waiting key read by the Kepler test's
// handler, the normal one (the key table) and the demo one, each in its own state.
void ReadPassKeys();

// The end test: Esc outside demo mode, any key but D (lastKey not 0) in demo mode.
bool PassEnds();

// The picture now on the screen, for the next drawing to paint over, and the bodies one
// step earlier, for the object panel and the Kepler test: savedBodies and savedBodyCount,
// the view angles and the light-horizon flag.
void TakeSnapshot();

// The end of every step: TakeSnapshot of the picture just drawn, then IntegrationStep
// (ComputeForces, UpdateVelocities, MoveBodies).
void SnapshotAndIntegrate();

// The simulation step alone: recycling, centring, date line, object panel (not in demo
// mode), scene, Kepler step, snapshot, then forces, velocities and positions.
void SimulationStep();
