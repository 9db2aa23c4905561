// A long run: the fourteen planets and an asteroid in the Moon's place, one simulation step
// after another with all the drawing, in turns in the normal state (object panel, vectors,
// light horizons, centring, another body selected each turn, a time step from two hours to
// ten days, forwards and backwards) and in demo mode, where every asteroid that leaves the
// view is replaced by a new one. Nothing keeps the bodies apart: close encounters fling
// them where they go. The date must stay a date throughout.
// A million steps in the Release build (half a minute); the sanitizer build, where a step
// costs six times as much, runs a tenth of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "base/random.h"
#include "base/vector.h"
#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "robustness/robustness_fixture.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

// Keys read as the main loop reads them, without a step between them.
void Press(const char* keys) {
  for (const char* k = keys; *k != '\0'; ++k) PostKey(static_cast<uint8_t>(*k));
  while (KeyWaiting()) ReadPassInput();
}

TEST(LongRunTest, FourteenPlanetsAndAsteroidsForAMillionStepsKeepTheDateValid) {
  const long steps = kSanitizedBuild ? 100'000 : 1'000'000;
  const long turns = 20;
  StartProgram({"fps=0", "planet=14"});
  SeedRandom(14);
  ASSERT_EQ(table.bodyCount, 16);
  ASSERT_EQ(table.bodies[16].name, "Mond");
  PostExtendedKey(15);  // Shift-Tab: from the Sun to the last body, the Moon
  Press("\bA");         // deleted; an asteroid in its slot
  ASSERT_EQ(table.bodyCount, 16);
  ASSERT_EQ(table.bodies[16].name, "Asteroid 1");

  Real closest = INFINITY;
  long lostSteps = 0;  // steps with a body flung beyond every number
  long asteroids = 1;
  for (long turn = 0; turn < turns; ++turn) {
    // Normal turns flip vectors, light horizons and centring and select the next body;
    // the others are demo mode.
    Press(turn % 2 == 0 ? (turn == 0 ? "VLZ\t" : "DVLZ\t") : "D");
    ASSERT_EQ(mode.activity == Activity::kDemo, turn % 2 == 1);
    // The step changes with the + and - keys in the normal turns: two hours, a day, ten
    // days (Mercury then goes round in nine steps and leaves its orbit) and backwards.
    if (mode.activity != Activity::kDemo) {
      constexpr Real kSteps[] = {86400, 7200, 864000, -86400, 172800};
      const Real target = kSteps[(turn / 2) % 5];
      while (sim.timeStep < target) Press("+");
      while (sim.timeStep > target) Press("-");
    }
    for (long step = 0; step < steps / turns; ++step) {
      const int16_t serial = table.asteroidSerial;
      SimulationStep();
      asteroids += (table.asteroidSerial - serial + 32767) % 32767;  // 32767 is followed by 1
      ASSERT_TRUE(StateIsSound()) << "turn " << turn << ", step " << step;
      bool lost = false;
      for (int16_t i = 1; i <= table.bodyCount; ++i) {
        lost = lost || !std::isfinite(table.bodies[i].position.x);
        for (int16_t j = static_cast<int16_t>(i + 1); j <= table.bodyCount; ++j) {
          const Real d = Real(Distance(table.bodies[i].position, table.bodies[j].position));
          if (d < closest) closest = d;
        }
      }
      lostSteps += lost;
    }
  }
  std::printf(
      "%ld steps to %d.%d.%d, %ld asteroids, closest approach %.3g m, %ld steps with a "
      "body lost\n",
      steps, date.day, date.month, date.year, asteroids, closest, lostSteps);
  PostKey(27);
  EXPECT_TRUE(MainLoopPass()) << "Esc still ends the program";
}

}  // namespace
