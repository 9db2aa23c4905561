#include "driver/pacing.h"

#include <chrono>

#include "driver/driver_state.h"
#include "screen/backend.h"
#include "screen/input.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits are whole milliseconds: a step less than one early is taken now.
bool Due(Clock::time_point when, Clock::time_point now) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(when - now).count() <= 0;
}

}  // namespace

bool WaitForStepTime() {
  if (driver.framesPerSecond <= 0) return true;
  const Clock::duration interval = std::chrono::nanoseconds(1'000'000'000 / driver.framesPerSecond);
  // The steps of one wake follow each other at once, as long as they are due.
  if (driver.stepsLeftThisWake > 0 && !Due(driver.nextStep, Clock::now())) {
    driver.stepsLeftThisWake = 0;
  }
  const int stepsAWake =
      driver.stepsLeftThisWake > 0 ? 1 : PlatformStepsAWake(driver.framesPerSecond);
  for (;;) {
    const Clock::time_point now = Clock::now();
    // A wake of several steps comes when the last of them is due. The due times advance
    // by exact intervals, so the pace keeps its rate on average.
    const Clock::time_point wake = driver.nextStep + (stepsAWake - 1) * interval;
    if (Due(wake, now)) {
      if (driver.stepsLeftThisWake == 0)
        driver.stepsLeftThisWake = static_cast<int16_t>(stepsAWake);
      --driver.stepsLeftThisWake;
      // Behind by more than a wake's steps (a slow machine, the Kepler test waiting for a
      // key): no burst of steps to catch up, the pace starts again from now.
      driver.nextStep = driver.nextStep + stepsAWake * interval < now ? now + interval
                                                                      : driver.nextStep + interval;
      if (!Due(driver.nextStep, now)) driver.stepsLeftThisWake = 0;
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now);
    if (WaitForInput(static_cast<int32_t>(left.count())) || StepHeld()) return false;
  }
}

bool MoreStepsThisWake() { return driver.stepsLeftThisWake > 0; }

void ResetPace() {
  driver.nextStep = Clock::time_point{};
  driver.stepsLeftThisWake = 0;
}
