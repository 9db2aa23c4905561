#include "driver/start_up.h"

#include <cstdlib>

#include "base/random.h"
#include "driver/command_line.h"
#include "driver/driver_state.h"
#include "driver/pacing.h"
#include "driver/planet_prompt.h"
#include "driver/program_state.h"
#include "driver/screen_areas.h"
#include "kepler/periods.h"
#include "panels/control_panel.h"
#include "screen/backend.h"
#include "screen/graphics.h"
#include "sim/asteroids.h"
#include "sim/real_sky.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// The built-in solar system, or the real sky of the word date=: each start brings its own
// bodies, constants and step routine.
void BuildStart() {
  if (sim.skyDate.year != 0) {
    BuildRealSky(sim.skyDate);
  } else {
    BuildSolarSystem();
  }
}

}  // namespace

// The steps in their order. Every global gets its first value from SetStartValues and
// the few that the command line decides right after it.
void StartUp() {
  // 1. The asteroids' random numbers.
  SeedRandomFromClock();

  // 2. Every global at its start value: scale and physics, the switches and the selection,
  //    the calendar's start, the screen's metrics and the panels' text cell, the pace.
  SetStartValues();

  // 3. The words override those values; the language they name, or the user's, comes first.
  ChooseProgramLanguage();
  ParseCommandLine();

  // Whether a window can open at all, before anyone answers the prompt in vain.
  if (!PlatformDisplayReady()) std::exit(1);

  // 4. A planet count given on the command line skips the prompt, also in demo mode.
  if (sim.planetCount == 0) {
    if (view.demoMode) {
      sim.planetCount = 4;
    } else {
      AskPlanetCount();
    }
  }

  // 5. Writes its line on the text screen.
  BuildStart();

  // 6. The graphics screen, with the driver codes of the start values.
  OpenGraphics(driver.graphDriver, driver.graphMode, "");

  BeginRun();
}

// Steps 7 to 11, on a built solar system and an open screen.
void BeginRun() {
  // 7. Demo mode has the whole screen, its origin at the middle, and keeps the selected
  //    body there.
  if (view.demoMode) frame.centreX = static_cast<int16_t>(ScreenMaxX() / 2);
  view.centring = view.demoMode;

  // 8. The first snapshot: all sixteen slots, used or not.
  table.savedBodies = table.bodies;

  // 9. AddAsteroid stops by itself at sixteen bodies.
  if (view.demoMode) {
    for (int16_t i = 0; i < driver.asteroidCount; ++i) AddAsteroid();
  }

  // Every body's count of turns begins here.
  MatchPeriodEntries();

  // 10. Draws nothing in demo mode.
  ControlPanel();

  // 11. The border between the scene and the panel column.
  DrawSeparatorLine();

  ResetPace();
}

// The start once more without its questions: the words as they were given, the planet
// count the first start settled on, the window as it is.
void Restart() {
  const int16_t planets = sim.planetCount;
  const Language language = texts.language;  // chosen once, at the first start
  SetStartValues();
  texts.language = language;
  ParseCommandLine();
  sim.planetCount = planets;
  BuildStart();
  ClearScreen();
  BeginRun();
}
