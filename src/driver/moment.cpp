#include "driver/moment.h"

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/start_options.h"
#include "panels/control_page.h"
#include "panels/control_panel.h"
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

// Whether a date stands at the wanted one, or past it in the steps' direction.
bool MomentDateReached(const SimDate& at, const SimDate& wanted, int direction) {
  if (direction == 0) return true;  // a step of 0 never gets further
  return direction * CompareDates(at, wanted) >= 0;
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
  if (options.shiftGiven) {
    for (int16_t i = 1; i <= table.bodyCount; ++i) {
      Body& body = table.bodies[i];
      body.position = {body.position.x + options.shift.x, body.position.y + options.shift.y,
                       body.position.z + options.shift.z};
    }
    view.centringMoved = options.shift;
  }
  if (options.stepAfterGiven && !options.runToGiven) sim.timeStep = options.stepAfter;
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
    if (dateLine.shown.month != 0 && MomentDateReached(dateLine.shown, options.runTo, direction)) {
      return;
    }
    // The step that draws the date is the first one of then=.
    if (options.stepAfterGiven && sim.timeStep != options.stepAfter &&
        MomentDateReached(date, options.runTo, direction)) {
      sim.timeStep = options.stepAfter;
      ControlPanel();  // the legend's step
    }
    if (!RunOneStepShown()) return;
  }
}

bool RunOneStepShown() {
  // Waits and pumps as the main loop's pass does: the pause holds the run, the window
  // answers, the browser gets its turn; the picture is shown as it runs, once a frame.
  // A key that acts while paused has no picture to act on yet: it goes, and the pause
  // holds on.
  do {
    for (KeyCode dropped = 0; NextPausedKey(dropped);) {
    }
    HoldWhilePaused();
    PumpInput();
  } while (StepHeld() && !QuitRequested());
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
  // The start as it was, but in demo mode or not as the program is now: D changes only
  // the mode.
  StartOptions now = driver.startOptions;
  now.demo = mode.activity == Activity::kDemo;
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
  // Switched off, the centring leaves the bodies where it moved them; switched on, it
  // centres them again at every step, wherever they are.
  now.shiftGiven = !view.centring;
  now.shift = view.centringMoved;
  now.runToGiven = dateLine.shown.month != 0;  // nothing drawn yet: no date
  now.runTo = dateLine.shown;
  // The speed the steps took to the date is the start's; then= the one in use now.
  now.stepAfterGiven = true;
  now.stepAfter = sim.timeStep;
  now.paused = Paused();
  return StartWords(now);
}

void ShareMoment() {
  PlatformShareMoment(MomentWords().View());
  if (TerminalOutputDropped()) ConsoleWriteErrorLine(Say(TextName::kErrorOutputDropped));
}
