#pragma once
// The start options: what the words (the command line, or the page's address), the user's
// languages and the planet-count prompt decide about a start, parsed once into one value.
// StartUp takes it, and R starts from the same value again.
//
// A new word is three things: a field here with its default, a row in kStartWords
// (start_options.cpp) with the word, its --help line and how it reads its value, and that
// line in each catalogue.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/real.h"
#include "sim/julian_day.h"
#include "texts/catalogue.h"

struct StartOptions {
  Language language = Language::kGerman;  // lang=de|en, else the user's languages, else German
  bool demo = false;                      // demo
  int16_t asteroidCount = 0;              // asteroid=N: demo mode's first asteroids (demo: 10)
  Real timeStep = 86400;                  // speed=X: X times two hours; one day without it
  int16_t planetCount = 0;                // planet=N; 0: the prompt asks (demo: 4)
  bool comet = false;                     // comet
  // date=YYYY-MM-DD or date=today: the real sky of that day; year 0: the built-in start.
  CivilDate skyDate{};
  // A date= word named no sky date: the program says so and ends (exit code 2).
  bool dateRefused = false;
  std::string_view refusedDate;  // that word's value, pointing into the words given
  int16_t framesPerSecond = 60;  // fps=N: steps a second; 0: no pace
  bool help = false;             // --help: the usage text, and the end
  bool version = false;          // --version: the version, and the end

  bool operator==(const StartOptions&) const = default;
};

// The options of the words, first to last, so that a later word overrides an earlier one;
// the words are exact and case-sensitive, a bad number falls back to its default and any
// other word is ignored. The language is the last lang= word's, else the first of the
// platform's preferred languages the program speaks, else German.
StartOptions ParseStartOptions(std::span<const std::string_view> words);

// The same for main's argv (its first entry, the program's name, is skipped).
StartOptions ParseStartOptions(int argc, char** argv);

void WriteUsage();    // the short usage text on standard output, one line a word
void WriteVersion();  // "Umlaufwerk" and the version number
