// The command line against a model of it: the input is a list of words (separated by NUL
// bytes, as the words of argv end). Each word, and the text after its first "=", goes
// through both number conversions, which must agree with the oracle of number_oracle.h:
// the same verdict, the same value, and a failed conversion leaves the value alone. Then
// the words go through ParseStartOptions, and the options must be what the model, built on
// the oracle, says, "--help" and "--version" among them, and the words they write read back
// to the same words. (Whole starts with extreme words are a
// soak test: a start costs a hundred times more than all of this, and the search would spend its
// time there.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "driver/number_conversion.h"
#include "driver/start_options.h"
#include "number_oracle.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool SameReal(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckConversions(std::string_view text) {
  int16_t integer = 12345;
  const bool integerAccepted = ConvertInteger(text, integer);
  const std::optional<int16_t> wantInteger = OracleInteger(text);
  if (integerAccepted != wantInteger.has_value()) Fail("ConvertInteger verdict", text);
  if (integerAccepted ? integer != *wantInteger : integer != 12345) {
    Fail("ConvertInteger value", text);
  }

  Real real = 0.25;
  const bool realAccepted = ConvertReal(text, real);
  const std::optional<double> wantReal = OracleReal(text);
  if (realAccepted != wantReal.has_value()) Fail("ConvertReal verdict", text);
  if (!SameReal(real, realAccepted ? *wantReal : 0.25)) Fail("ConvertReal value", text);
}

struct Settings {
  bool demo = false;
  int16_t asteroids = 0;
  Real step = 86400;
  int16_t planets = 0;
  int16_t fps = 60;
  bool help = false;
  bool version = false;
  bool comet = false;
  bool paused = false;
  bool seedGiven = false;
  uint32_t seed = 0;
  int16_t body = 1;
  int16_t zoom = 0;
  double turns[3] = {0, 0, 0};
  int keplerPage = 0;
};

int16_t CountOr(std::string_view text, int16_t fallBack) {
  const std::optional<int16_t> n = OracleInteger(text);
  return n && *n >= 0 ? *n : fallBack;
}

// Every word is tested against every form, first word to last.
Settings Model(const std::vector<std::string>& words) {
  Settings s;
  for (const std::string& w : words) {
    const std::string_view word = w;
    if (word == "demo") {
      s.demo = true;
      s.asteroids = 10;
    }
    if (word.starts_with("asteroid=")) s.asteroids = CountOr(word.substr(9), 10);
    if (word.starts_with("speed=")) {
      const double speed = OracleReal(word.substr(6)).value_or(10.0);
      s.step = static_cast<double>(static_cast<long double>(speed) * 7200);
      // The calendar keeps steps to the second up to 2^53 s; a longer one is refused, and
      // the speed falls back to 10 as for a word that is no number.
      if (!(std::fabs(s.step) <= 9007199254740992.0)) s.step = 10.0 * 7200;
    }
    if (word.starts_with("planet=")) s.planets = CountOr(word.substr(7), 4);
    if (word.starts_with("fps=")) s.fps = CountOr(word.substr(4), 60);
    if (word == "--help") s.help = true;
    if (word == "--version") s.version = true;
    if (word == "comet") s.comet = true;
    if (word == "pause") s.paused = true;
    if (word.starts_with("seed=")) {
      const std::string_view digits = word.substr(5);
      const bool allDigits = !digits.empty() && digits.size() <= 10 &&
                             digits.find_first_not_of("0123456789") == std::string_view::npos;
      if (allDigits && std::strtoull(std::string(digits).c_str(), nullptr, 10) <= UINT32_MAX) {
        s.seedGiven = true;
        s.seed = static_cast<uint32_t>(std::strtoull(std::string(digits).c_str(), nullptr, 10));
      }
    }
    if (word.starts_with("body=")) {
      const std::optional<int16_t> n = OracleInteger(word.substr(5));
      if (n && *n >= 1 && *n <= 16) s.body = *n;
    }
    if (word.starts_with("zoom=")) s.zoom = OracleInteger(word.substr(5)).value_or(s.zoom);
    for (int i = 0; i < 3; ++i) {
      const std::string name = "turn" + std::to_string(i + 1) + "=";
      if (word.starts_with(name)) {
        s.turns[i] = OracleReal(word.substr(name.size())).value_or(s.turns[i]);
      }
    }
    if (word == "kepler=1") s.keplerPage = 1;
    if (word == "kepler=3") s.keplerPage = 3;
  }
  return s;
}

void CheckParse(const std::vector<std::string>& words) {
  const std::vector<std::string_view> views(words.begin(), words.end());
  const StartOptions options = ParseStartOptions(views);
  const Settings want = Model(words);
  if (options.demo != want.demo) Fail("ParseStartOptions: demo", "");
  if (options.asteroidCount != want.asteroids) Fail("ParseStartOptions: asteroidCount", "");
  if (!SameReal(options.timeStep, want.step)) Fail("ParseStartOptions: timeStep", "");
  if (options.planetCount != want.planets) Fail("ParseStartOptions: planetCount", "");
  if (options.framesPerSecond != want.fps) Fail("ParseStartOptions: framesPerSecond", "");
  if (options.help != want.help || options.version != want.version) {
    Fail("ParseStartOptions: help or version", "");
  }
  if (options.comet != want.comet || options.paused != want.paused) {
    Fail("ParseStartOptions: comet or pause", "");
  }
  if (options.seedGiven != want.seedGiven || options.seed != want.seed) {
    Fail("ParseStartOptions: seed", "");
  }
  if (options.selectedBody != want.body) Fail("ParseStartOptions: selectedBody", "");
  if (options.zoomSteps != want.zoom) Fail("ParseStartOptions: zoomSteps", "");
  if (!SameReal(options.turn1, want.turns[0]) || !SameReal(options.turn2, want.turns[1]) ||
      !SameReal(options.turn3, want.turns[2])) {
    Fail("ParseStartOptions: turns", "");
  }
  if (options.keplerPage != want.keplerPage) Fail("ParseStartOptions: keplerPage", "");

  // The words the options write, read again, write the same words: no row loses or
  // changes what it read.
  const Text written = StartWords(options);
  std::vector<std::string> again;
  std::string part;
  for (const char c : written.View()) {
    if (c != ' ') {
      part += c;
    } else {
      again.push_back(part);
      part.clear();
    }
  }
  again.push_back(part);
  const std::vector<std::string_view> againViews(again.begin(), again.end());
  if (StartWords(ParseStartOptions(againViews)).View() != written.View()) {
    Fail("StartWords: read back, the words differ", written.View());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i <= size && words.size() < 64; ++i) {
    if (i == size || data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  for (const std::string& w : words) {
    CheckConversions(w);
    const std::size_t equals = w.find('=');
    if (equals != std::string::npos) CheckConversions(std::string_view(w).substr(equals + 1));
  }
  CheckParse(words);
  return 0;
}
