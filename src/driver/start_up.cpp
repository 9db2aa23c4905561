#include "driver/start_up.h"

#include <cstdlib>

#include "base/random.h"
#include "driver/date_word.h"
#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "driver/pacing.h"
#include "driver/picture_moments.h"
#include "driver/planet_prompt.h"
#include "driver/program_state.h"
#include "driver/screen_areas.h"
#include "driver/shut_down.h"
#include "driver/start_options.h"
#include "driver/usage.h"
#include "export/animation_recording.h"
#include "export/body_recording.h"
#include "kepler/periods.h"
#include "panels/command_table.h"
#include "panels/control_panel.h"
#include "panels/date_line.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "screen/graphics.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/real_sky.h"
#include "sim/scene_frame.h"
#include "sim/sim_settings.h"
#include "sim/solar_system.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// The asteroids' and the demo's random numbers, from seed.
void SeedThisStart(uint32_t seed) {
  driver.seed = seed;
  SeedRandom(seed);
}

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

// The steps in their order. Every global gets its first value from SetStartValues, with
// what the start options decide.
void StartUp(StartOptions options) {
  // 1. The backend hears the keys with a command, and the page's touch bar gets its
  //    buttons (the random numbers are seeded in step 4).
  for (const Command& command : Commands()) {
    for (const KeyCode key : command.keys) {
      if (key != 0) PlatformClaimKey(key);
    }
    if (!command.touch.id.empty()) PlatformOfferTouchButton(command.touch, command.modes);
  }
  SetKeysActingWhilePaused(ActsWhilePaused);
  TellPictureMoments();
  PlatformTellStartWordCheck(StartWordUnderstood);

  // 2. The usage text, the prompt and their errors speak the options' language.
  texts.language = options.language;
  WriteBadWords(options);
  if (options.help) {
    WriteUsage();
    EndProgram(0);
  }
  if (options.version) {
    WriteVersion();
    EndProgram(0);
  }

  // A day that is no sky date is not replaced by another: the program ends before it asks.
  if (options.dateRefused) {
    ConsoleWriteErrorLine(BadDateLine(options.refusedDate));
    EndProgram(2);
  }

  // Whether a window can open at all, before anyone answers the prompt in vain.
  if (!PlatformDisplayReady()) std::exit(1);

  // 3. A planet count given by the words skips the prompt, also in demo mode; the answer
  //    is one of the options, which R starts from again.
  if (options.planetCount == 0) options.planetCount = options.demo ? 4 : AskPlanetCount();

  // 4. Every global at its start value: scale and physics, the switches and the selection,
  //    the calendar's start, the screen's metrics and the panels' text cell, the pace, and
  //    what the options decide.
  SetStartValues(options);
  SeedThisStart(options.seedGiven ? options.seed : ClockSeed());

  // 5. Writes its line on the text screen.
  BuildStart();

  // 6. The graphics screen, with the driver codes of the start values.
  OpenGraphics(driver.graphDriver, driver.graphMode, "");

  BeginRun();

  // A start paused shows its first picture before it waits (the one of at='s date, or the
  // start's); Esc during the run to the date of at= ends it first.
  if (options.paused && WaitingKey() != kEscape) {
    if (dateLine.shown.month == 0) SimulationStep();
    PresentNow();
    PostInput(PauseInput());
  }
}

// Steps 7 to 11, on a built solar system and an open screen.
void BeginRun() {
  // 7. Demo mode has the whole screen, its origin at the middle, and keeps the selected
  //    body there.
  if (mode.activity == Activity::kDemo) frame.centreX = static_cast<int16_t>(ScreenMaxX() / 2);
  view.centring = mode.activity == Activity::kDemo;

  // 8. The first snapshot: all sixteen slots, used or not.
  table.savedBodies = table.bodies;

  // 9. AddAsteroid stops by itself at sixteen bodies. Without demo mode only the word
  //    asteroid= asks for them.
  for (int16_t i = 0; i < driver.startOptions.asteroidCount; ++i) AddAsteroid();

  // What a link set while its program ran, before the first picture.
  SetMomentSettings();

  // Every body's count of turns begins here.
  MatchPeriodEntries();

  // 10. Draws nothing in demo mode.
  ControlPanel();

  // 11. The border between the scene and the panel column.
  DrawSeparatorLine();

  // A link's date: the steps it took, drawn as they were.
  RunToMomentDate();

  ResetPace();
}

// The start once more from the same options and the same seed: no prompt, the window as
// it is.
void Restart() {
  EndRecording();  // their files close before the records start again
  EndAnimation();
  const StartOptions options = driver.startOptions;
  const uint32_t seed = driver.seed;
  SetStartValues(options);
  SeedThisStart(seed);
  BuildStart();
  ClearScreen();
  BeginRun();
}
