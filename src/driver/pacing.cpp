#include "driver/pacing.h"

#include <chrono>

#include "driver/driver_state.h"
#include "screen/keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool WaitForStepTime() {
  if (framesPerSecond <= 0) return true;
  for (;;) {
    const Clock::time_point now = Clock::now();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(driverState.nextStep - now);
    // Waits are whole milliseconds: a step less than one early is taken now. The due
    // times advance by exact intervals, so the pace keeps its rate on average.
    if (left.count() <= 0) {
      const Clock::duration interval = std::chrono::nanoseconds(1'000'000'000 / framesPerSecond);
      // Behind by more than a step (a slow machine, the Kepler test waiting for a key):
      // no burst of steps to catch up, the pace starts again from now.
      driverState.nextStep =
          driverState.nextStep + interval < now ? now + interval : driverState.nextStep + interval;
      return true;
    }
    if (WaitForKey(static_cast<int32_t>(left.count()))) return false;
  }
}

void ResetPace() { driverState.nextStep = Clock::time_point{}; }
