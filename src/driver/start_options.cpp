#include "driver/start_options.h"

#include <cstdio>
#include <vector>

#include "base/text.h"
#include "driver/date_word.h"
#include "driver/number_conversion.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "sim/body_table.h"
#include "texts/language_choice.h"

namespace {

constexpr Real kSpeedUnit = 7200;  // speed= counts the time step in two-hour units

Real TimeStepOfSpeed(Real speed) { return Real(Ext(speed) * kSpeedUnit); }

// The integer of text into count, or fallBack when it is no number or negative (false).
bool CountOr(std::string_view text, int16_t fallBack, int16_t& count) {
  int16_t value = 0;
  const bool read = ConvertInteger(text, value) && value >= 0;
  count = read ? value : fallBack;
  return read;
}

// Decimal digits only, at most maxDigits of them, into value; false for anything else.
bool ReadDigits(std::string_view text, std::size_t maxDigits, uint64_t& value) {
  if (text.empty() || text.size() > maxDigits) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

// One field of a date, its digits exactly, within first..last.
bool ReadDateField(std::string_view text, std::size_t digits, int32_t first, int32_t last,
                   int32_t& field) {
  uint64_t value = 0;
  if (text.size() != digits || !ReadDigits(text, digits, value)) return false;
  if (value < static_cast<uint64_t>(first) || value > static_cast<uint64_t>(last)) return false;
  field = static_cast<int32_t>(value);
  return true;
}

// YYYY-MM-DD, then Thh:mm and :ss if given; the year may have a sign and one to five
// digits.
bool ReadDate(std::string_view text, SimDate& date) {
  SimDate read;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::size_t yearEnd = text.find('-');
  uint64_t year = 0;
  if (yearEnd == std::string_view::npos || !ReadDigits(text.substr(0, yearEnd), 5, year)) {
    return false;
  }
  read.year = negative ? -static_cast<int32_t>(year) : static_cast<int32_t>(year);
  text.remove_prefix(yearEnd + 1);
  if (text.size() < 5 || text[2] != '-' ||
      !ReadDateField(text.substr(0, 2), 2, 1, 12, read.month) ||
      !ReadDateField(text.substr(3, 2), 2, 1, 31, read.day)) {
    return false;
  }
  text.remove_prefix(5);
  if (!text.empty()) {
    if (text.size() < 6 || text[0] != 'T' || text[3] != ':' ||
        !ReadDateField(text.substr(1, 2), 2, 0, 23, read.hour) ||
        !ReadDateField(text.substr(4, 2), 2, 0, 59, read.minute)) {
      return false;
    }
    text.remove_prefix(6);
    if (!text.empty() && (text.size() != 3 || text[0] != ':' ||
                          !ReadDateField(text.substr(1, 2), 2, 0, 59, read.second))) {
      return false;
    }
  }
  date = read;
  return true;
}

// The letters V, Z, L and B, each at most once, in any order.
bool ReadSwitches(std::string_view text, SceneSwitches& switches) {
  SceneSwitches read;
  for (const char c : text) {
    bool* field = c == 'V'   ? &read.vectors
                  : c == 'Z' ? &read.centring
                  : c == 'L' ? &read.lightHorizon
                  : c == 'B' ? &read.orbitLines
                             : nullptr;
    if (field == nullptr || *field) return false;
    *field = true;
  }
  switches = read;
  return true;
}

// In the order of --help. Every word given is tested against every row.
constexpr StartWord kStartWords[] = {
    {"demo", TextName::kUsageDemo,
     [](std::string_view, StartOptions& o) {
       o.demo = true;
       o.asteroidCount = 10;
       return true;
     }},
    {"asteroid=", TextName::kUsageAsteroids,
     [](std::string_view value, StartOptions& o) { return CountOr(value, 10, o.asteroidCount); }},
    {"speed=", TextName::kUsageSpeed,
     [](std::string_view value, StartOptions& o) {
       Real speed = 10;
       const bool read = ConvertReal(value, speed);  // left at 10 when it is no number
       o.timeStep = TimeStepOfSpeed(speed);
       return read;
     }},
    {"planet=", TextName::kUsagePlanets,
     [](std::string_view value, StartOptions& o) { return CountOr(value, 4, o.planetCount); }},
    {"comet", TextName::kUsageComet,
     [](std::string_view, StartOptions& o) { return o.comet = true; }},
    // A date it refuses has its own rule: its line, and the end (StartUp).
    {"date=", TextName::kUsageDate,
     [](std::string_view value, StartOptions& o) {
       if (!ParseDateWord(value, TodayInUniversalTime(), o.skyDate)) {
         o.dateRefused = true;
         o.refusedDate = value;
       }
       return true;
     }},
    {"fps=", TextName::kUsageFps,
     [](std::string_view value, StartOptions& o) {
       return CountOr(value, StartOptions{}.framesPerSecond, o.framesPerSecond);
     }},
    // Chosen from all the words before the others (ChooseLanguage), so that a --help
    // before it speaks it too.
    {"lang=", TextName::kUsageLanguage, nullptr},
    {"seed=", TextName::kUsageSeed,
     [](std::string_view value, StartOptions& o) {
       uint64_t seed = 0;
       if (!ReadDigits(value, 10, seed) || seed > UINT32_MAX) return false;
       o.seedGiven = true;
       o.seed = static_cast<uint32_t>(seed);
       return true;
     }},
    {"body=", TextName::kUsageBody,
     [](std::string_view value, StartOptions& o) {
       int16_t body = 0;
       if (!ConvertInteger(value, body) || body < 1 || body > kMaxBodies) return false;
       o.selectedBody = body;
       return true;
     }},
    {"zoom=", TextName::kUsageZoom,
     [](std::string_view value, StartOptions& o) { return ConvertInteger(value, o.zoomSteps); }},
    {"turn1=", TextName::kUsageTurns,
     [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn1); }},
    {"turn2=", TextName::kUsageTurns,
     [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn2); }, false},
    {"turn3=", TextName::kUsageTurns,
     [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn3); }, false},
    {"on=", TextName::kUsageSwitches,
     [](std::string_view value, StartOptions& o) {
       return o.switchesGiven = ReadSwitches(value, o.switches);
     }},
    {"kepler=", TextName::kUsageKeplerPage,
     [](std::string_view value, StartOptions& o) {
       if (value != "1" && value != "3") return false;
       o.keplerPage = static_cast<int8_t>(value[0] - '0');
       return true;
     }},
    {"graph=", TextName::kUsageGraph,
     [](std::string_view value, StartOptions& o) {
       if (value.size() != 1 || value[0] < '1' || value[0] > '5') return false;
       o.graph = static_cast<int8_t>(value[0] - '0');
       return true;
     }},
    {"at=", TextName::kUsageAt,
     [](std::string_view value, StartOptions& o) {
       return o.runToGiven = ReadDate(value, o.runTo);
     }},
    {"pause", TextName::kUsagePause,
     [](std::string_view, StartOptions& o) { return o.paused = true; }},
    {"--help", TextName::kUsageHelp,
     [](std::string_view, StartOptions& o) { return o.help = true; }},
    {"--version", TextName::kUsageVersion,
     [](std::string_view, StartOptions& o) { return o.version = true; }},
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
    TextName::kUsageKeys,         TextName::kUsageKeyBody,     TextName::kUsageKeyTimeStep,
    TextName::kUsageKeyZoom,      TextName::kUsageKeyVectors,  TextName::kUsageKeyCentring,
    TextName::kUsageKeyLight,     TextName::kUsageKeyOrbits,   TextName::kUsageKeyRedraw,
    TextName::kUsageKeyAreaTest,  TextName::kUsageKeyAsteroid, TextName::kUsageKeyDelete,
    TextName::kUsageKeyDemo,      TextName::kUsageKeyKepler,   TextName::kUsageKeyGraph,
    TextName::kUsageKeyGraphFile, TextName::kUsageKeyRestart,  TextName::kUsageKeyTable,
    TextName::kUsageKeyRecord,    TextName::kUsageKeyLink,     TextName::kUsageKeyTurns,
    TextName::kUsageKeyEnd,       TextName::kUsageKeyPause,    TextName::kUsageKeyStep,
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
  std::string_view atWord;  // the last at= word understood
  for (const std::string_view given : words) {
    bool known = false;
    bool understood = true;
    for (const StartWord& row : kStartWords) {
      std::string_view value;
      if (!Matches(row, given, value)) continue;
      known = true;
      if (row.read != nullptr) understood = row.read(value, options) && understood;
    }
    // A lang= word the program does not speak is one it does not understand either.
    if (given.starts_with("lang=") && !LanguageOfWord(given)) understood = false;
    if (!known || !understood) {
      if (options.badWords.length > 0) options.badWords.Append(' ');
      options.badWords.Append(Cp437(given));
      if (given.starts_with("at=")) atWord = {};
    } else if (given.starts_with("at=")) {
      atWord = given;
    }
  }
  // Only the start's date and its step decide how far the steps get: the date is named
  // at once, not after running in vain.
  if (options.runToGiven) {
    const int64_t steps =
        StepsToReach(CalendarStart(options.skyDate), options.timeStep, options.runTo);
    if (steps == 0 || steps > kMostStepsToMomentDate) {
      if (options.badWords.length > 0) options.badWords.Append(' ');
      options.badWords.Append(Cp437(atWord));
      options.runToGiven = false;
    }
  }
  return options;
}

Text StartWords(const StartOptions& options) {
  const StartOptions plain;
  Text words = Text::FromBytes("lang=").Append(LanguageCode(options.language));
  const auto word = [&words](std::string_view name, std::string_view value = "") {
    words.Append(' ').Append(name).Append(value);
  };
  const auto count = [&word](std::string_view name, int value) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    word(name, std::string_view(digits, static_cast<std::size_t>(length)));
  };
  if (options.demo) word("demo");
  if (options.asteroidCount != (options.demo ? 10 : 0)) count("asteroid=", options.asteroidCount);
  if (options.timeStep != plain.timeStep) {
    char speed[32];
    const Real twoHours = Real(Ext(options.timeStep) / kSpeedUnit);
    word("speed=", std::string_view(speed, WriteReal(twoHours, speed, sizeof speed)));
  }
  if (options.planetCount != 0) count("planet=", options.planetCount);
  if (options.comet) word("comet");
  if (options.skyDate.year != 0) {  // the day itself: "today" is another day tomorrow
    char day[32];
    const int length = std::snprintf(day, sizeof day, "%04d-%02d-%02d", options.skyDate.year,
                                     options.skyDate.month, options.skyDate.day);
    word("date=", std::string_view(day, static_cast<std::size_t>(length)));
  }
  return words;
}

void WriteBadWords(const StartOptions& options) {
  if (options.badWords.length == 0) return;
  char line[2 * Text::kCapacity + 256];
  const Text text = Cp437(Say(TextName::kBadWords)).Append(options.badWords);
  const std::size_t length = Cp437ToUtf8(text.View(), line, sizeof line - 1);
  line[length] = '\n';
  TerminalWriteError(std::string_view(line, length + 1));
}

StartOptions ParseStartOptions(int argc, char** argv) {
  std::vector<std::string_view> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return ParseStartOptions(words);
}

std::span<const StartWord> KnownStartWords() { return kStartWords; }

void WriteUsage() {
  ConsoleWriteLine(UsageLine(TextName::kUsageSummary));
  ConsoleWriteLine("");
  ConsoleWriteLine(UsageLine(TextName::kUsageCall));
  for (const StartWord& row : kStartWords) {
    if (row.ownUsageLine) ConsoleWriteLine(UsageLine(row.usage));
  }
  ConsoleWriteLine("");
  for (const TextName name : kUsageKeyLines) ConsoleWriteLine(UsageLine(name));
}

// The build names the version, from the project's own.
void WriteVersion() {
  ConsoleWriteLine(Cp437(Say(TextName::kProgramName)).Append(' ').Append(UMLAUFWERK_VERSION));
}
