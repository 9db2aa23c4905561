#include "driver/pacing.h"

#include <chrono>

#include "driver/driver_state.h"
#include "screen/input.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool WaitForStepTime() {
  if (driver.framesPerSecond <= 0) return true;
  for (;;) {
    const Clock::time_point now = Clock::now();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(driver.nextStep - now);
    // Waits are whole milliseconds: a step less than one early is taken now. The due
    // times advance by exact intervals, so the pace keeps its rate on average.
    if (left.count() <= 0) {
      const Clock::duration interval =
          std::chrono::nanoseconds(1'000'000'000 / driver.framesPerSecond);
      // Behind by more than a step (a slow machine, the Kepler test waiting for a key):
      // no burst of steps to catch up, the pace starts again from now.
      driver.nextStep =
          driver.nextStep + interval < now ? now + interval : driver.nextStep + interval;
      return true;
    }
    if (WaitForInput(static_cast<int32_t>(left.count())) || StepHeld()) return false;
  }
}

void ResetPace() { driver.nextStep = Clock::time_point{}; }
