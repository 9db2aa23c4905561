#pragma once
// The start options: what the words (the command line, or the page's address), the user's
// languages and the planet-count prompt decide about a start, parsed once into one value.
// StartUp takes it, and R starts from the same value again.
//
// A new word is three things: a field here with its default, a row in kStartWords
// (start_options.cpp) with the word, how it reads its value and how it writes it back into
// a link, and its --help description in each catalogue.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/real.h"
#include "base/text.h"
#include "base/vector.h"
#include "sim/calendar.h"
#include "sim/julian_day.h"
#include "texts/catalogue.h"

// The scene's four switches, as the words of a link name them (on=VZLB).
struct SceneSwitches {
  bool vectors = false;       // V
  bool centring = false;      // Z
  bool lightHorizon = false;  // L
  bool orbitLines = false;    // B

  bool operator==(const SceneSwitches&) const = default;
};

// The most steps a start runs to the date of at=: with a day's step some 27 000 years, a
// few minutes of running. A date farther off is a word not understood.
constexpr int64_t kMostStepsToMomentDate = 10'000'000;

struct StartOptions {
  Language language = Language::kGerman;  // lang=de|en, else the user's languages, else German
  bool demo = false;                      // demo
  int16_t asteroidCount = 0;              // asteroid=N: asteroids added at the start (demo: 10)
  Real timeStep = 86400;                  // speed=X: X times two hours; one day without it
  int16_t planetCount = 0;                // planet=N; 0: the prompt asks (demo: 4)
  bool comet = false;                     // comet
  // date=YYYY-MM-DD[Thh:mm[:ss]], date=today or date=now: the real sky of that moment;
  // year 0: the built-in start.
  CivilDate skyDate{};
  int32_t skySecond = 0;  // the moment's seconds since 0h of skyDate
  // A date= word named no sky date: the program says so and ends (exit code 2).
  bool dateRefused = false;
  std::string_view refusedDate;  // that word's value, pointing into the words given
  int16_t framesPerSecond = 60;  // fps=N: steps a second; 0: no pace
  bool help = false;             // --help: the usage text, and the end
  bool version = false;          // --version: the version, and the end

  // The moment a link names: what a person set while the program ran, and how far it ran.
  bool seedGiven = false;      // seed=N: the random numbers' seed; else the clock's
  uint32_t seed = 0;           //   the seed, once given
  int16_t selectedBody = 1;    // body=N: the selected body
  int16_t zoomSteps = 0;       // zoom=N: N times "<" from the start (negative: ">")
  Real turn1 = 0;              // turn1=X: the first turn, radians (7 and 9)
  Real turn2 = 0;              // turn2=X: the second (4 and 6)
  Real turn3 = 0;              // turn3=X: the third (1 and 3)
  bool switchesGiven = false;  // on=VZLB: the switches that are on (the others off)
  SceneSwitches switches;      //   the switches, once given
  int8_t keplerPage = 0;       // kepler=1|3: the page of Kepler's first or third law
  int8_t graph = 0;            // graph=1..5: the graph in the scene's place; 0: the bodies
  int8_t picture = 0;          // picture=strip|place: a sky picture in the scene's place
  int8_t skyPage = 0;          // sky=1|2: the page of the sky from the Earth or the place
  bool placeGiven = false;     // place=LAT,LON: a place on the Earth, degrees, N and E
  Real placeLatitude = 0;      //   positive
  Real placeLongitude = 0;
  bool runToGiven = false;      // at=YYYY-MM-DD[Thh:mm[:ss]]: the steps run until the
  SimDate runTo;                //   date line shows this date
  bool stepAfterGiven = false;  // then=X: from the step that draws the date of at= on
  Real stepAfter = 0;           //   (without at=: from the start), the step of speed=X
  bool shiftGiven = false;      // shift=X,Y,Z: every body moved by (X, Y, Z) metres at the
  Vec3 shift{};                 //   start, as the centring (Z) moved them
  bool paused = false;          // pause: starts paused at the first picture
  bool projector = false;       // projector: the projector's colours (screen/look.h)
  Text badWords;                // the words not understood, named in one line at start
  Text unreadPictures;          // pictures named whose moment could not be read, likewise

  bool operator==(const StartOptions&) const = default;
};

// The options of the words, first to last, so that a later word overrides an earlier one;
// the words are exact and case-sensitive, a bad number falls back to its default and any
// other word is ignored; either is named in badWords. The language is the last lang=
// word's, else the first of the platform's preferred languages the program speaks, else
// German. A date of at= that the start's steps cannot reach (the wrong direction, a step
// of 0, more than kMostStepsToMomentDate steps) is named in badWords too, and not run to.
StartOptions ParseStartOptions(std::span<const std::string_view> words);

// The same for main's argv (its first entry, the program's name, is skipped); a word that
// names a picture stands for the words of the moment it carries (driver/picture_moments.h).
StartOptions ParseStartOptions(int argc, char** argv);

// The start options as words that give them back, the rows' words in their order: the
// link of a moment is these words. Each word is written when a start without it would
// differ, the language always.
Text StartWords(const StartOptions& options);

// Whether the start understands word as it stands, alone: the page asks so of a word it is
// about to start with (the place its field names), read by the word's own row.
bool StartWordUnderstood(std::string_view word);

// The words the options did not understand, in one line on standard error, and the
// pictures whose moment could not be read in another; none: nothing.
void WriteBadWords(const StartOptions& options);

// One word the program knows, its one row: how it reads and writes its value and what
// --help says of it. A word ending in '=' takes a value: the rest of the word.
struct StartWord {
  std::string_view word;
  std::string_view shape = {};  // its value's shape in --help: "N" for "planet=N"
  Text (*shapeOf)() = nullptr;  // a shape in the program's language or from its lists
  TextName usage{};             // its description in --help
  bool ownUsageLine = true;     // false: named in the line of the word before
  // Whether it understood the value; a word it did not is named at start. None: the
  // word is read elsewhere (lang=, before all others).
  bool (*read)(std::string_view value, StartOptions&) = nullptr;
  // The value to write after the word, when the options differ from a start without the
  // word (true); a word without a value writes none.
  bool (*write)(const StartOptions&, Text& value) = nullptr;
  bool inLink = true;  // false: no link carries it (the pace is the viewer's), no write
  // A word with a value off the default, for the tests that read it and write it back.
  std::string_view example = {};
};

// Every word the parser knows, in the order of --help and of a link.
std::span<const StartWord> KnownStartWords();

void WriteVersion();  // "Umlaufwerk" and the version number
