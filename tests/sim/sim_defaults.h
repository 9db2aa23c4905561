#pragma once
// The program's start values (SetStartValues, as StartUp gives them) on the headless
// backend, for tests that run the simulation without the driver.
#include "driver/program_state.h"
#include "platform/headless/headless.h"

inline void StartFromDefaults() {
  HeadlessReset();
  SetStartValues();
}
