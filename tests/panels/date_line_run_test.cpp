// The date line as the running program draws it, across the turn of the year 10000 and
// back again with the step reversed: every pass's line reads as the date it showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/main_loop.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "support/screen_text.h"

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
