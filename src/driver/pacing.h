#pragma once
// The pace of the simulation: a step at most framesPerSecond times a second, the loop
// sleeping on the backend's events in between instead of spinning. 0 steps as fast as the
// machine allows.
#include "driver/driver_state.h"  // framesPerSecond

// Waits until the next step is due. True when it is; false as soon as input arrived or
// the program was paused during the wait (the step is skipped, so that the input is
// handled first).
bool WaitForStepTime();

// Whether the step just taken is one of several the pace takes at once (their last one's
// picture is the one shown).
bool MoreStepsThisWake();

void ResetPace();  // the next step is due at once
