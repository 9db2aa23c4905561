#include "driver/start_options.h"

#include <vector>

#include "base/text.h"
#include "driver/date_word.h"
#include "driver/number_conversion.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "texts/language_choice.h"

namespace {

// The integer of text, or fallBack when it is no number or negative.
int16_t CountOr(std::string_view text, int16_t fallBack) {
  int16_t value = 0;
  return ConvertInteger(text, value) && value >= 0 ? value : fallBack;
}

// In the order of --help. Every word given is tested against every row.
constexpr StartWord kStartWords[] = {
    {"demo", TextName::kUsageDemo,
     [](std::string_view, StartOptions& o) {
       o.demo = true;
       o.asteroidCount = 10;
     }},
    {"asteroid=", TextName::kUsageAsteroids,
     [](std::string_view value, StartOptions& o) { o.asteroidCount = CountOr(value, 10); }},
    {"speed=", TextName::kUsageSpeed,
     [](std::string_view value, StartOptions& o) {
       Real speed = 10;
       ConvertReal(value, speed);             // left at 10 when it is no number
       o.timeStep = Real(Ext(speed) * 7200);  // "speed=" counts in two-hour units
     }},
    {"planet=", TextName::kUsagePlanets,
     [](std::string_view value, StartOptions& o) { o.planetCount = CountOr(value, 4); }},
    {"comet", TextName::kUsageComet, [](std::string_view, StartOptions& o) { o.comet = true; }},
    {"date=", TextName::kUsageDate,
     [](std::string_view value, StartOptions& o) {
       if (ParseDateWord(value, TodayInUniversalTime(), o.skyDate)) return;
       o.dateRefused = true;
       o.refusedDate = value;
     }},
    {"fps=", TextName::kUsageFps,
     [](std::string_view value, StartOptions& o) {
       o.framesPerSecond = CountOr(value, StartOptions{}.framesPerSecond);
     }},
    // Chosen from all the words before the others (ChooseLanguage), so that a --help
    // before it speaks it too.
    {"lang=", TextName::kUsageLanguage, nullptr},
    {"--help", TextName::kUsageHelp, [](std::string_view, StartOptions& o) { o.help = true; }},
    {"--version", TextName::kUsageVersion,
     [](std::string_view, StartOptions& o) { o.version = true; }},
};

// The value of given when it is row's word: the rest after a word ending in '=', else
// the empty rest of an exact match.
bool Matches(const StartWord& row, std::string_view given, std::string_view& value) {
  if (row.word.ends_with('=')) {
    if (!given.starts_with(row.word)) return false;
  } else if (given != row.word) {
    return false;
  }
  value = given.substr(row.word.size());
  return true;
}

// The keys' lines of --help under their heading.
constexpr TextName kUsageKeyLines[] = {
    TextName::kUsageKeys,        TextName::kUsageKeyBody,     TextName::kUsageKeyTimeStep,
    TextName::kUsageKeyZoom,     TextName::kUsageKeyVectors,  TextName::kUsageKeyCentring,
    TextName::kUsageKeyLight,    TextName::kUsageKeyOrbits,   TextName::kUsageKeyRedraw,
    TextName::kUsageKeyAreaTest, TextName::kUsageKeyAsteroid, TextName::kUsageKeyDelete,
    TextName::kUsageKeyDemo,     TextName::kUsageKeyKepler,   TextName::kUsageKeyRestart,
    TextName::kUsageKeyTable,    TextName::kUsageKeyRecord,   TextName::kUsageKeyTurns,
    TextName::kUsageKeyEnd,      TextName::kUsageKeyPause,    TextName::kUsageKeyStep,
    TextName::kUsageKeyWindow,
};

// A line with the backend's screenshot key in place of {k} (as long as "F12").
Text UsageLine(TextName name) {
  const std::string_view pattern = Say(name);
  const std::size_t at = pattern.find("{k}");
  if (at == std::string_view::npos) return Cp437(pattern);
  return Cp437(pattern.substr(0, at))
      .Append(Cp437(PlatformScreenshotKey()))
      .Append(Cp437(pattern.substr(at + 3)));
}

}  // namespace

StartOptions ParseStartOptions(std::span<const std::string_view> words) {
  StartOptions options;
  options.language = ChooseLanguage(words, PlatformPreferredLanguages());
  for (const std::string_view given : words) {
    for (const StartWord& row : kStartWords) {
      std::string_view value;
      if (row.read != nullptr && Matches(row, given, value)) row.read(value, options);
    }
  }
  return options;
}

StartOptions ParseStartOptions(int argc, char** argv) {
  std::vector<std::string_view> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return ParseStartOptions(words);
}

std::span<const StartWord> StartWords() { return kStartWords; }

void WriteUsage() {
  ConsoleWriteLine(UsageLine(TextName::kUsageSummary));
  ConsoleWriteLine("");
  ConsoleWriteLine(UsageLine(TextName::kUsageCall));
  for (const StartWord& row : kStartWords) ConsoleWriteLine(UsageLine(row.usage));
  ConsoleWriteLine("");
  for (const TextName name : kUsageKeyLines) ConsoleWriteLine(UsageLine(name));
}

// The build names the version, from the project's own.
void WriteVersion() {
  ConsoleWriteLine(Cp437(Say(TextName::kProgramName)).Append(' ').Append(UMLAUFWERK_VERSION));
}
