#include "driver/start_options.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "base/text.h"
#include "driver/date_word.h"
#include "driver/number_conversion.h"
#include "driver/picture_moments.h"
#include "screen/backend.h"
#include "screen/console.h"
#include "sim/body_table.h"
#include "texts/language_choice.h"

namespace {

constexpr Real kSpeedUnit = 7200;  // speed= counts the time step in two-hour units

Real TimeStepOfSpeed(Real speed) { return Real(Ext(speed) * kSpeedUnit); }

// The speed a link writes for a step: the quotient, or a neighbour of it where the quotient
// would read back as another step (0.0001 and not 0.00010000000000000002 for 0.72 s).
Real SpeedOfTimeStep(Real timeStep) {
  const Real quotient = Real(Ext(timeStep) / kSpeedUnit);
  Real below = quotient;
  Real above = quotient;
  for (int i = 0; i < 4; ++i) {
    if (TimeStepOfSpeed(below) == timeStep) return below;
    if (TimeStepOfSpeed(above) == timeStep) return above;
    below = std::nextafter(below, -std::numeric_limits<Real>::infinity());
    above = std::nextafter(above, std::numeric_limits<Real>::infinity());
  }
  return quotient;
}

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

// The value writers' pieces.
bool Count(long long value, Text& text) {
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%lld", value);
  text.Append(std::string_view(digits, static_cast<std::size_t>(length)));
  return true;
}

bool Decimal(Real value, Text& text) {
  char digits[40];
  text.Append(std::string_view(digits, WriteReal(value, digits, sizeof digits)));
  return true;
}

// "1975-03-19", with "T06:00" when the time is not midnight and ":30" when the seconds
// are not 0; a year before 0 with its sign.
bool Date(const SimDate& d, Text& text) {
  char written[64];
  int length = std::snprintf(written, sizeof written, "%s%04d-%02d-%02d", d.year < 0 ? "-" : "",
                             d.year < 0 ? -d.year : d.year, d.month, d.day);
  if (d.hour != 0 || d.minute != 0 || d.second != 0) {
    length += std::snprintf(written + length, sizeof written - static_cast<std::size_t>(length),
                            "T%02d:%02d", d.hour, d.minute);
  }
  if (d.second != 0) {
    length += std::snprintf(written + length, sizeof written - static_cast<std::size_t>(length),
                            ":%02d", d.second);
  }
  text.Append(std::string_view(written, static_cast<std::size_t>(length)));
  return true;
}

// The languages' codes as lang= takes them: "de|en".
Text LanguageCodes() {
  Text codes;
  for (const LanguageInfo& language : Languages()) {
    if (codes.length > 0) codes.Append('|');
    codes.Append(language.code);
  }
  return codes;
}

// Three reals with a comma between them.
bool ReadShift(std::string_view text, Vec3& shift) {
  Real parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = i < 2 ? text.find(',') : text.size();
    if (comma == std::string_view::npos || !ConvertReal(text.substr(0, comma), parts[i]) ||
        !std::isfinite(parts[i])) {
      return false;
    }
    text.remove_prefix(i < 2 ? comma + 1 : comma);
  }
  shift = {parts[0], parts[1], parts[2]};
  return true;
}

// The first and the last law's pages, as kepler= names them.
constexpr int8_t kKeplerPages[] = {1, 3};

// LAT,LON in degrees: a latitude within -90..90 and a longitude within -180..180.
bool ReadPlace(std::string_view text, Real& latitude, Real& longitude) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  Real lat = 0;
  Real lon = 0;
  if (!ConvertReal(text.substr(0, comma), lat) || !ConvertReal(text.substr(comma + 1), lon)) {
    return false;
  }
  if (!(lat >= -90 && lat <= 90 && lon >= -180 && lon <= 180)) return false;
  latitude = lat;
  longitude = lon;
  return true;
}

// The sky's pictures, as picture= names them (1 the strip, 2 the place's sky).
constexpr std::string_view kSkyPictures[] = {"strip", "place"};

// In the order of --help and of a link. Every word given is tested against every row.
constexpr StartWord kStartWords[] = {
    // Chosen from all the words before the others (ChooseLanguage), so that a --help
    // before it speaks it too; a link always names it.
    {.word = "lang=",
     .shapeOf = LanguageCodes,
     .usage = TextName::kUsageLanguage,
     .write =
         [](const StartOptions& o, Text& value) {
           value.Append(LanguageCode(o.language));
           return true;
         },
     .example = "lang=en"},
    {.word = "demo",
     .usage = TextName::kUsageDemo,
     .read =
         [](std::string_view, StartOptions& o) {
           o.demo = true;
           o.asteroidCount = 10;
           return true;
         },
     .write = [](const StartOptions& o, Text&) { return o.demo; },
     .example = "demo"},
    {.word = "asteroid=",
     .shape = "N",
     .usage = TextName::kUsageAsteroids,
     .read = [](std::string_view value,
                StartOptions& o) { return CountOr(value, 10, o.asteroidCount); },
     .write =
         [](const StartOptions& o, Text& value) {
           return o.asteroidCount != (o.demo ? 10 : 0) && Count(o.asteroidCount, value);
         },
     .example = "asteroid=3"},
    {.word = "speed=",
     .shape = "X",
     .usage = TextName::kUsageSpeed,
     .read =
         [](std::string_view value, StartOptions& o) {
           // A step the calendar cannot keep to the second is not understood either.
           Real speed = 10;
           const bool read = ConvertReal(value, speed) && CalendarKeepsStep(TimeStepOfSpeed(speed));
           o.timeStep = TimeStepOfSpeed(read ? speed : 10);  // 10 when it is no such number
           return read;
         },
     .write =
         [](const StartOptions& o, Text& value) {
           return o.timeStep != StartOptions{}.timeStep &&
                  Decimal(SpeedOfTimeStep(o.timeStep), value);
         },
     .example = "speed=-2.5"},
    {.word = "planet=",
     .shape = "N",
     .usage = TextName::kUsagePlanets,
     .read = [](std::string_view value,
                StartOptions& o) { return CountOr(value, 4, o.planetCount); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.planetCount != 0 && Count(o.planetCount, value); },
     .example = "planet=9"},
    {.word = "comet",
     .usage = TextName::kUsageComet,
     .read = [](std::string_view, StartOptions& o) { return o.comet = true; },
     .write = [](const StartOptions& o, Text&) { return o.comet; },
     .example = "comet"},
    // A date it refuses has its own rule: its line, and the end (StartUp). A link names
    // the moment itself: "today" and "now" are other ones tomorrow.
    {.word = "date=",
     .shapeOf = [] { return Cp437(Say(TextName::kUsageDayShape)).Append("[Thh:mm]|today|now"); },
     .usage = TextName::kUsageDate,
     .read =
         [](std::string_view value, StartOptions& o) {
           SkyMoment start;
           if (!ParseDateWord(value, NowInUniversalTime(), start)) {
             o.dateRefused = true;
             o.refusedDate = value;
           } else {
             o.skyDate = start.day;
             o.skySecond = start.second;
           }
           return true;
         },
     .write =
         [](const StartOptions& o, Text& value) {
           return o.skyDate.year != 0 && Date(CalendarStart(o.skyDate, o.skySecond), value);
         },
     .example = "date=2001-02-03T04:05:06"},
    // The pace is the viewer's: no link names it.
    {.word = "fps=",
     .shape = "N",
     .usage = TextName::kUsageFps,
     .read =
         [](std::string_view value, StartOptions& o) {
           return CountOr(value, StartOptions{}.framesPerSecond, o.framesPerSecond);
         },
     .inLink = false,
     .example = "fps=30"},
    {.word = "seed=",
     .shape = "N",
     .usage = TextName::kUsageSeed,
     .read =
         [](std::string_view value, StartOptions& o) {
           uint64_t seed = 0;
           if (!ReadDigits(value, 10, seed) || seed > UINT32_MAX) return false;
           o.seedGiven = true;
           o.seed = static_cast<uint32_t>(seed);
           return true;
         },
     .write = [](const StartOptions& o,
                 Text& value) { return o.seedGiven && Count(o.seed, value); },
     .example = "seed=4294967295"},
    // A link names the selected body always, the Sun too.
    {.word = "body=",
     .shape = "N",
     .usage = TextName::kUsageBody,
     .read =
         [](std::string_view value, StartOptions& o) {
           int16_t body = 0;
           if (!ConvertInteger(value, body) || body < 1 || body > kMaxBodies) return false;
           o.selectedBody = body;
           return true;
         },
     .write = [](const StartOptions& o, Text& value) { return Count(o.selectedBody, value); },
     .example = "body=4"},
    {.word = "zoom=",
     .shape = "N",
     .usage = TextName::kUsageZoom,
     .read = [](std::string_view value,
                StartOptions& o) { return ConvertInteger(value, o.zoomSteps); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.zoomSteps != 0 && Count(o.zoomSteps, value); },
     .example = "zoom=-3"},
    {.word = "turn1=",
     .shape = "X",
     .usage = TextName::kUsageTurns,
     .read = [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn1); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.turn1 != 0 && Decimal(o.turn1, value); },
     .example = "turn1=0.15707963267948966"},
    {.word = "turn2=",
     .shape = "X",
     .usage = TextName::kUsageTurns,
     .ownUsageLine = false,
     .read = [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn2); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.turn2 != 0 && Decimal(o.turn2, value); },
     .example = "turn2=-0.3141592653589793"},
    {.word = "turn3=",
     .shape = "X",
     .usage = TextName::kUsageTurns,
     .ownUsageLine = false,
     .read = [](std::string_view value, StartOptions& o) { return ConvertReal(value, o.turn3); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.turn3 != 0 && Decimal(o.turn3, value); },
     .example = "turn3=1e-300"},
    // A link names the switches always: without the word only B is on.
    {.word = "on=",
     .shape = "VZLB",
     .usage = TextName::kUsageSwitches,
     .read = [](std::string_view value,
                StartOptions& o) { return o.switchesGiven = ReadSwitches(value, o.switches); },
     .write =
         [](const StartOptions& o, Text& value) {
           if (!o.switchesGiven) return false;
           if (o.switches.vectors) value.Append('V');
           if (o.switches.centring) value.Append('Z');
           if (o.switches.lightHorizon) value.Append('L');
           if (o.switches.orbitLines) value.Append('B');
           return true;
         },
     .example = "on=LZ"},
    // Where the centring, switched off since, moved the bodies.
    {.word = "shift=",
     .shape = "X,Y,Z",
     .usage = TextName::kUsageShift,
     .ownUsageLine = false,
     .read = [](std::string_view value,
                StartOptions& o) { return o.shiftGiven = ReadShift(value, o.shift); },
     .write =
         [](const StartOptions& o, Text& value) {
           if (!o.shiftGiven || o.shift == Vec3{}) return false;
           Decimal(o.shift.x, value);
           Decimal(o.shift.y, value.Append(','));
           return Decimal(o.shift.z, value.Append(','));
         },
     .example = "shift=1e11,-2.5e10,0"},
    {.word = "kepler=",
     .shape = "1|3",
     .usage = TextName::kUsageKeplerPage,
     .read =
         [](std::string_view value, StartOptions& o) {
           for (const int8_t page : kKeplerPages) {
             if (value.size() == 1 && value[0] == '0' + page) {
               o.keplerPage = page;
               return true;
             }
           }
           return false;
         },
     .write = [](const StartOptions& o,
                 Text& value) { return o.keplerPage != 0 && Count(o.keplerPage, value); },
     .example = "kepler=3"},
    {.word = "graph=",
     .shape = "1..5",
     .usage = TextName::kUsageGraph,
     .read =
         [](std::string_view value, StartOptions& o) {
           if (value.size() != 1 || value[0] < '1' || value[0] > '5') return false;
           o.graph = static_cast<int8_t>(value[0] - '0');
           return true;
         },
     .write = [](const StartOptions& o,
                 Text& value) { return o.graph != 0 && Count(o.graph, value); },
     .example = "graph=2"},
    {.word = "picture=",
     .shape = "strip|place",
     .usage = TextName::kUsagePicture,
     .read =
         [](std::string_view value, StartOptions& o) {
           for (std::size_t i = 0; i < std::size(kSkyPictures); ++i) {
             if (value == kSkyPictures[i]) {
               o.picture = static_cast<int8_t>(i + 1);
               return true;
             }
           }
           return false;
         },
     .write =
         [](const StartOptions& o, Text& value) {
           if (o.picture < 1 || o.picture > 2) return false;
           value.Append(kSkyPictures[o.picture - 1]);
           return true;
         },
     .example = "picture=place"},
    {.word = "sky=",
     .shape = "1|2",
     .usage = TextName::kUsageSkyPage,
     .read =
         [](std::string_view value, StartOptions& o) {
           if (value != "1" && value != "2") return false;
           o.skyPage = static_cast<int8_t>(value[0] - '0');
           return true;
         },
     .write = [](const StartOptions& o,
                 Text& value) { return o.skyPage != 0 && Count(o.skyPage, value); },
     .example = "sky=2"},
    {.word = "place=",
     .shape = "LAT,LON",
     .usage = TextName::kUsagePlace,
     .read =
         [](std::string_view value, StartOptions& o) {
           return o.placeGiven = ReadPlace(value, o.placeLatitude, o.placeLongitude);
         },
     .write =
         [](const StartOptions& o, Text& value) {
           if (!o.placeGiven) return false;
           Decimal(o.placeLatitude, value);
           value.Append(',');
           return Decimal(o.placeLongitude, value);
         },
     .example = "place=-33.87,151.21"},
    {.word = "at=",
     .shapeOf = [] { return Cp437(Say(TextName::kUsageDayShape)).Append("[Thh:mm[:ss]]"); },
     .usage = TextName::kUsageAt,
     .read = [](std::string_view value,
                StartOptions& o) { return o.runToGiven = ReadDate(value, o.runTo); },
     .write = [](const StartOptions& o,
                 Text& value) { return o.runToGiven && Date(o.runTo, value); },
     .example = "at=1975-03-19T06:00:30"},
    // The step from the date of at= on: a link names so a speed changed on the way (at
    // step 0 the frozen moment), as the step the calendar can keep.
    {.word = "then=",
     .shape = "X",
     .usage = TextName::kUsageThen,
     .ownUsageLine = false,
     .read =
         [](std::string_view value, StartOptions& o) {
           Real speed = 0;
           if (!ConvertReal(value, speed) || !CalendarKeepsStep(TimeStepOfSpeed(speed))) {
             return false;
           }
           o.stepAfterGiven = true;
           o.stepAfter = TimeStepOfSpeed(speed);
           return true;
         },
     .write =
         [](const StartOptions& o, Text& value) {
           return o.stepAfterGiven && o.stepAfter != o.timeStep &&
                  Decimal(SpeedOfTimeStep(o.stepAfter), value);
         },
     .example = "then=0"},
    {.word = "projector",
     .usage = TextName::kUsageProjector,
     .read = [](std::string_view, StartOptions& o) { return o.projector = true; },
     .write = [](const StartOptions& o, Text&) { return o.projector; },
     .example = "projector"},
    // A link of a frozen moment opens it frozen.
    {.word = "pause",
     .usage = TextName::kUsagePause,
     .read = [](std::string_view, StartOptions& o) { return o.paused = true; },
     .write = [](const StartOptions& o, Text&) { return o.paused; },
     .example = "pause"},
    {.word = "--help",
     .usage = TextName::kUsageHelp,
     .read = [](std::string_view, StartOptions& o) { return o.help = true; },
     .inLink = false,
     .example = "--help"},
    {.word = "--version",
     .usage = TextName::kUsageVersion,
     .read = [](std::string_view, StartOptions& o) { return o.version = true; },
     .inLink = false,
     .example = "--version"},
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
    const int64_t steps = StepsToReach(CalendarStart(options.skyDate, options.skySecond),
                                       options.timeStep, options.runTo);
    if (steps == 0 || steps > kMostStepsToMomentDate) {
      if (options.badWords.length > 0) options.badWords.Append(' ');
      options.badWords.Append(Cp437(atWord));
      options.runToGiven = false;
    }
  }
  return options;
}

Text StartWords(const StartOptions& options) {
  Text words;
  for (const StartWord& row : kStartWords) {
    Text value;
    if (row.write == nullptr || !row.write(options, value)) continue;
    if (words.length > 0) words.Append(' ');
    words.Append(row.word).Append(value);
  }
  return words;
}

namespace {

void WriteNamesLine(TextName name, const Text& names) {
  if (names.length == 0) return;
  char line[2 * Text::kCapacity + 256];
  const Text text = Cp437(Say(name)).Append(names);
  const std::size_t length = Cp437ToUtf8(text.View(), line, sizeof line - 1);
  line[length] = '\n';
  TerminalWriteError(std::string_view(line, length + 1));
}

}  // namespace

void WriteBadWords(const StartOptions& options) {
  WriteNamesLine(TextName::kPictureWithoutMoment, options.unreadPictures);
  WriteNamesLine(TextName::kBadWords, options.badWords);
}

StartOptions ParseStartOptions(int argc, char** argv) {
  std::vector<std::string_view> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i] != nullptr ? argv[i] : "");
  Text unreadPictures;
  OpenNamedPictures(words, unreadPictures);
  StartOptions options = ParseStartOptions(words);
  options.unreadPictures = unreadPictures;
  return options;
}

std::span<const StartWord> KnownStartWords() { return kStartWords; }

bool StartWordUnderstood(std::string_view word) {
  const std::string_view words[] = {word};
  const StartOptions options = ParseStartOptions(words);
  return options.badWords.length == 0 && !options.dateRefused;
}

// The build names the version, from the project's own.
void WriteVersion() {
  ConsoleWriteLine(Cp437(Say(TextName::kProgramName)).Append(' ').Append(UMLAUFWERK_VERSION));
}
