#include "driver/command_line.h"

#include <string_view>

#include "base/text.h"
#include "driver/driver_state.h"
#include "driver/number_conversion.h"
#include "driver/pacing.h"
#include "driver/program_arguments.h"
#include "driver/shut_down.h"
#include "screen/console.h"
#include "sim/sim_settings.h"
#include "view/view_settings.h"

namespace {

constexpr const char* kUsage[] = {
    "Umlaufwerk: Sonne, Planeten und Mond unter ihrer gegenseitigen Schwerkraft.",
    "",
    "Aufruf: umlaufwerk [Wort ...]",
    "  demo          Vorführung im ganzen Fenster, mit Asteroiden",
    "  asteroid=N    Asteroiden zu Beginn der Vorführung (sonst 10)",
    "  speed=X       Zeit-Schritt X mal 2 Stunden (ohne das Wort 1 Tag)",
    "  planet=N      Zahl der Planeten, 1 bis 14 (ohne das Wort wird gefragt)",
    "  comet         dazu der Halleysche Komet (bei planet=14 statt Hebe)",
    "  fps=N         Schritte je Sekunde (sonst 60; 0: so schnell wie möglich)",
    "  --help        dieser Text",
    "  --version     die Version",
    "",
    "Im Fenster: die Tasten der Legende rechts; Esc beendet, F12 speichert ein Bild.",
    "K zeigt Keplers 1. und 3. Gesetz, R beginnt von vorn.",
};

// The rest of word after prefix, when word starts with it.
bool AfterPrefix(std::string_view word, std::string_view prefix, std::string_view& rest) {
  if (word.substr(0, prefix.size()) != prefix) return false;
  rest = word.substr(prefix.size());
  return true;
}

// The integer after the prefix, or fallBack when it is no number or negative.
int16_t CountOr(std::string_view text, int16_t fallBack) {
  int16_t value = 0;
  return ConvertInteger(text, value) && value >= 0 ? value : fallBack;
}

}  // namespace

void WriteUsage() {
  for (const char* line : kUsage) ConsoleWriteLine(Cp437(line));
}

// The build names the version, from the project's own.
void WriteVersion() { ConsoleWriteLine(Text::FromBytes("Umlaufwerk ").Append(UMLAUFWERK_VERSION)); }

// Every word is tested against every form; no match excludes another.
void ParseCommandLine() {
  for (int16_t i = 1; i <= ArgumentCount(); ++i) {
    const std::string_view word = Argument(i);
    std::string_view rest;
    if (word == "demo") {
      view.demoMode = true;
      driver.asteroidCount = 10;
    }
    if (AfterPrefix(word, "asteroid=", rest)) driver.asteroidCount = CountOr(rest, 10);
    if (AfterPrefix(word, "speed=", rest)) {
      if (!ConvertReal(rest, sim.timeStep)) sim.timeStep = 10;
      sim.timeStep = Real(Ext(sim.timeStep) * 7200);  // "speed=" counts in two-hour units
    }
    if (word == "comet") sim.comet = true;
    if (AfterPrefix(word, "planet=", rest)) sim.planetCount = CountOr(rest, 4);
    if (AfterPrefix(word, "fps=", rest)) driver.framesPerSecond = CountOr(rest, 60);
    if (word == "--help") {
      WriteUsage();
      EndProgram(0);
    }
    if (word == "--version") {
      WriteVersion();
      EndProgram(0);
    }
  }
}
