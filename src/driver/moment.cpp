#include "driver/moment.h"

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/start_options.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

bool MomentDateReached(const SimDate& wanted, int direction) {
  if (dateLine.shown.month == 0) return false;  // nothing drawn yet
  if (direction == 0) return true;              // a step of 0 never gets further
  return direction * CompareDates(dateLine.shown, wanted) >= 0;
}

// Input while the steps run to the date: Esc and the window's close (SIGTERM too) end the
// run, and the program after it, as in the main loop. Everything before them is dropped,
// keys and pointer alike: it was given to a picture not yet there. True when the run ends;
// Esc is left waiting, for the main loop's end test.
bool EndAskedWhileRunning() {
  InputEvent event;
  for (;;) {
    if (QuitRequested()) {
      DropInput();
      return true;
    }
    if (!InputWaiting()) return false;
    if (WaitingKey() == kEscape) return true;
    if (KeyWaiting()) {
      NextKey();
    } else {
      NextPointerEvent(event);
    }
  }
}

}  // namespace

void SetMomentSettings() {
  const StartOptions options = driver.startOptions;
  if (options.selectedBody <= table.bodyCount) view.selectedBody = options.selectedBody;
  if (options.switchesGiven) {
    view.showVectors = options.switches.vectors;
    view.centring = options.switches.centring;
    view.lightHorizon = options.switches.lightHorizon;
    view.orbitLines = options.switches.orbitLines;
  }
  view.angleW1 = options.turn1;
  view.angleW2 = options.turn2;
  view.angleW3 = options.turn3;
  // As the keys zoom: the discs' sizes and the bounds of the zoom follow from the steps.
  for (int16_t i = 0; i < options.zoomSteps; ++i) ZoomIn();
  for (int16_t i = 0; i > options.zoomSteps; --i) ZoomOut();
  // As K turns the pages: the first law's comes after the legend, the third law's after it.
  const int turnsOfK = options.keplerPage == 1 ? 1 : options.keplerPage == 3 ? 2 : 0;
  for (int i = 0; i < turnsOfK; ++i) NextControlPage();
  mode.scene = static_cast<ScenePicture>(options.graph);
  // As E turns the sky's pages and H its pictures: the Earth's page and the strip first.
  for (int i = 0; i < options.skyPage; ++i) NextSkyPage();
  for (int i = 0; i < options.picture; ++i) NextSkyPicture();
}

void RunToMomentDate() {
  const StartOptions options = driver.startOptions;
  if (!options.runToGiven) return;
  const int direction = sim.timeStep > 0 ? 1 : sim.timeStep < 0 ? -1 : 0;
  // The start options let only a date through that the steps reach within the bound.
  for (int64_t step = 0; step < kMostStepsToMomentDate; ++step) {
    if (MomentDateReached(options.runTo, direction)) return;
    if (!RunOneStepShown()) return;
  }
}

bool RunOneStepShown() {
  // Waits and pumps as the main loop's pass does: the pause holds the run, the window
  // answers, the browser gets its turn; the picture is shown as it runs, once a frame.
  HoldWhilePaused();
  PumpInput();
  if (EndAskedWhileRunning()) return false;
  SimulationStep();
  if (Paused()) {
    PresentNow();
  } else {
    PresentIfDue();
  }
  return true;
}

Text MomentWords() {
  StartOptions now = driver.startOptions;
  now.timeStep = sim.timeStep;
  now.seedGiven = true;
  now.seed = driver.seed;
  now.selectedBody = view.selectedBody;
  now.zoomSteps = driver.zoomSteps;
  now.turn1 = view.angleW1;
  now.turn2 = view.angleW2;
  now.turn3 = view.angleW3;
  now.switchesGiven = true;
  now.switches = {.vectors = view.showVectors,
                  .centring = view.centring,
                  .lightHorizon = view.lightHorizon,
                  .orbitLines = view.orbitLines};
  now.keplerPage = mode.page == ControlPage::kFirstLaw   ? 1
                   : mode.page == ControlPage::kThirdLaw ? 3
                                                         : 0;
  now.graph = SceneShowsGraph() ? static_cast<int8_t>(mode.scene) : 0;
  now.picture = mode.scene == ScenePicture::kSkyStrip   ? 1
                : mode.scene == ScenePicture::kPlaceSky ? 2
                                                        : 0;
  now.skyPage = mode.page == ControlPage::kFromEarth   ? 1
                : mode.page == ControlPage::kFromPlace ? 2
                                                       : 0;
  now.runToGiven = dateLine.shown.month != 0;  // nothing drawn yet: no date
  now.runTo = dateLine.shown;
  return StartWords(now);
}

void ShareMoment() {
  PlatformShareMoment(MomentWords().View());
  if (TerminalOutputDropped()) ConsoleWriteErrorLine(Say(TextName::kErrorOutputDropped));
}
