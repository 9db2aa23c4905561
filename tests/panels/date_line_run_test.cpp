// The date line as the running program draws it, across the turn of the year 10000 and
// back again with the step reversed: every pass's line reads as the date it showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "support/screen_text.h"
#include "support/scripted_input.h"

namespace {

// The panel's line for the date, 25 cells, written out here independently of the program.
std::string PanelLine(const SimDate& d) {
  char line[64];
  std::snprintf(line, sizeof line, "Datum: %2d.%2d.%d", d.day, d.month, d.year);
  std::string text = line;
  text.resize(25, ' ');
  return text;
}

TEST(DateLineRunTest, ThePassesThroughTheYear10000AndBackReadAsTheirDates) {
  StartProgram({"fps=0", "planet=3"});
  date = {9999, 12, 20, 0, 0, 0};
  ASSERT_EQ(sim.timeStep, 86400) << "a day a step";
  int32_t latestYear = 0;
  for (int pass = 0; pass < 60; ++pass) {
    if (pass == 30) sim.timeStep = -sim.timeStep;  // back into the year 9999
    const SimDate shown = date;                    // each pass draws before it steps
    ASSERT_FALSE(MainLoopPass());
    latestYear = std::max(latestYear, shown.year);
    ASSERT_EQ(ReadFramebufferText(435, 0, 25), PanelLine(shown)) << "pass " << pass;
  }
  EXPECT_EQ(latestYear, 10000);
  EXPECT_EQ(date.year, 9999);
  ResetEverything();
}

}  // namespace

// The top row of the panel column, without the blanks after it.
std::string LineOnScreen() {
  std::string line = ReadFramebufferText(435, 0, 26);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The real sky at steps shorter than a day shows the time of day, and the line goes back to
// the date alone once the step is a day again; the built-in start never shows it.
TEST(DateLineRunTest, TheRealSkyAtShortStepsShowsTheTimeOfDay) {
  const struct {
    std::vector<std::string> words;
    std::string line;  // after two passes
  } cases[] = {
      {{"date=2027-02-19", "speed=1"}, "Datum: 19. 2.2027 02:00"},
      {{"date=2027-02-19", "speed=0.25", "lang=en"}, "Date: 2027-02-19 00:30"},
      {{"date=2027-02-19", "speed=-0.5"}, "Datum: 18. 2.2027 23:00"},
      {{"date=2027-02-19"}, "Datum: 20. 2.2027"},
      {{"speed=1"}, "Datum: 19.12.1974"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    words.insert(words.end(), {"fps=0", "planet=3"});
    StartProgram(words);
    MainLoopPass();
    MainLoopPass();
    EXPECT_EQ(LineOnScreen(), c.line) << words.front();
  }
  // "+" to a day: the time goes, wiped.
  StartProgram({"date=2027-02-19", "speed=11", "fps=0", "planet=3"});
  MainLoopPass();
  PostKey('+');
  MainLoopPass();
  MainLoopPass();
  EXPECT_EQ(LineOnScreen(), "Datum: 20. 2.2027");
  ResetEverything();
}
