#include "driver/moment.h"

#include <cstdio>

#include "driver/driver_state.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/number_conversion.h"
#include "driver/start_options.h"
#include "panels/control_page.h"
#include "panels/date_line.h"
#include "screen/backend.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "screen/screen_update.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "view/view_settings.h"

namespace {

// "at=1975-03-19", with "T06:00" when the time is not midnight and ":30" when the
// seconds are not 0.
Text DateWord(const SimDate& d) {
  char text[64];
  int length = std::snprintf(text, sizeof text, "at=%s%04d-%02d-%02d", d.year < 0 ? "-" : "",
                             d.year < 0 ? -d.year : d.year, d.month, d.day);
  if (d.hour != 0 || d.minute != 0 || d.second != 0) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                            "T%02d:%02d", d.hour, d.minute);
  }
  if (d.second != 0) {
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ":%02d",
                            d.second);
  }
  return Text::FromBytes(std::string_view(text, static_cast<std::size_t>(length)));
}

void AppendReal(Text& words, std::string_view name, Real value) {
  char digits[40];
  words.Append(' ').Append(name).Append(
      std::string_view(digits, WriteReal(value, digits, sizeof digits)));
}

void AppendCount(Text& words, std::string_view name, long long value) {
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%lld", value);
  words.Append(' ').Append(name).Append(std::string_view(digits, static_cast<std::size_t>(length)));
}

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
}

void RunToMomentDate() {
  const StartOptions options = driver.startOptions;
  if (!options.runToGiven) return;
  const int direction = sim.timeStep > 0 ? 1 : sim.timeStep < 0 ? -1 : 0;
  // The start options let only a date through that the steps reach within the bound.
  for (int64_t step = 0; step < kMostStepsToMomentDate; ++step) {
    if (MomentDateReached(options.runTo, direction)) return;
    // Waits and pumps as the main loop's pass does: the pause holds the run, the window
    // answers, the browser gets its turn; the picture is shown as it runs, once a frame.
    HoldWhilePaused();
    PumpInput();
    if (EndAskedWhileRunning()) return;
    SimulationStep();
    if (Paused()) {
      PresentNow();
    } else {
      PresentIfDue();
    }
  }
}

Text MomentWords() {
  StartOptions now = driver.startOptions;
  now.timeStep = sim.timeStep;
  Text words = StartWords(now);
  AppendCount(words, "seed=", static_cast<long long>(driver.seed));
  AppendCount(words, "body=", view.selectedBody);
  if (driver.zoomSteps != 0) AppendCount(words, "zoom=", driver.zoomSteps);
  if (view.angleW1 != 0) AppendReal(words, "turn1=", view.angleW1);
  if (view.angleW2 != 0) AppendReal(words, "turn2=", view.angleW2);
  if (view.angleW3 != 0) AppendReal(words, "turn3=", view.angleW3);
  words.Append(" on=");
  if (view.showVectors) words.Append('V');
  if (view.centring) words.Append('Z');
  if (view.lightHorizon) words.Append('L');
  if (view.orbitLines) words.Append('B');
  if (mode.page == ControlPage::kFirstLaw) words.Append(" kepler=1");
  if (mode.page == ControlPage::kThirdLaw) words.Append(" kepler=3");
  if (!SceneShowsBodies()) AppendCount(words, "graph=", static_cast<int>(mode.scene));
  if (dateLine.shown.month != 0) words.Append(' ').Append(DateWord(dateLine.shown));
  return words;
}

void ShareMoment() { PlatformShareMoment(MomentWords().View()); }
