#include "driver/command_line.h"

#include <string_view>
#include <vector>

#include "base/text.h"
#include "driver/date_word.h"
#include "driver/driver_state.h"
#include "driver/number_conversion.h"
#include "driver/pacing.h"
#include "driver/program_arguments.h"
#include "driver/shut_down.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "sim/sim_settings.h"
#include "texts/catalogue.h"
#include "texts/language_choice.h"
#include "view/view_settings.h"

namespace {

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

// The keys line with the backend's screenshot key in place of {k} (as long as "F12").
Text UsageKeysLine() {
  const std::string_view pattern = Say(Txt::kUsageKeys);
  const std::size_t at = pattern.find("{k}");
  if (at == std::string_view::npos) return Cp437(pattern);
  return Cp437(pattern.substr(0, at))
      .Append(Cp437(PlatformScreenshotKey()))
      .Append(Cp437(pattern.substr(at + 3)));
}

}  // namespace

void WriteUsage() {
  const auto line = [](Txt name) { ConsoleWriteLine(Cp437(Say(name))); };
  line(Txt::kUsageSummary);
  ConsoleWriteLine("");
  line(Txt::kUsageCall);
  for (const Txt word :
       {Txt::kUsageDemo, Txt::kUsageAsteroids, Txt::kUsageSpeed, Txt::kUsagePlanets, Txt::kUsageFps,
        Txt::kUsageDate, Txt::kUsageLanguage, Txt::kUsageHelp, Txt::kUsageVersion}) {
    line(word);
  }
  ConsoleWriteLine("");
  ConsoleWriteLine(UsageKeysLine());
}

// The build names the version, from the project's own.
void WriteVersion() {
  ConsoleWriteLine(Cp437(Say(Txt::kProgramName)).Append(' ').Append(UMLAUFWERK_VERSION));
}

void ChooseProgramLanguage() {
  std::vector<std::string_view> words;
  for (int16_t i = 1; i <= ArgumentCount(); ++i) words.push_back(Argument(i));
  texts.language = ChooseLanguage(words, PlatformPreferredLanguages());
}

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
    // A day that is no sky date is not replaced by another: the program ends before it asks.
    if (AfterPrefix(word, "date=", rest) &&
        !ParseDateWord(rest, TodayInUniversalTime(), sim.skyDate)) {
      ConsoleWriteErrorLine(BadDateLine(word));
      EndProgram(2);
    }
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
