// The pages of the sky from the Earth and from a place in the running program, read back
// off the screen: what they show against the sky's own figures, formatted here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "panels/control_page.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sky/sky_bodies.h"
#include "sky/view_from_earth.h"
#include "support/screen_text.h"
#include "view/view_settings.h"

namespace {

std::string PageRowText(int row) {
  std::string text = ReadFramebufferText(435, 290 + row * 11, 25);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The Earth's sky on 5 January 2027, with Mars (body 5) or the Moon (11) selected.
void StartSky(int body, const char* language) {
  StartProgram(
      {"date=2027-01-05", "planet=9", "fps=0", "sky=1", language, "body=" + std::to_string(body)});
}

}  // namespace

// Each row against the sky's own view of the body at the shown moment: the drawing shows
// the state before its step, so the view is taken before it.
TEST(FromEarthPage, RowsShowTheSkyOfTheSelectedBody) {
  struct Case {
    int body;
    const char* language;
    const char* title;
    const char* longitude;  // the labels before the figures
    const char* latitude;
    const char* constellation;
    const char* side;  // elongation's side
    const char* phase;
  };
  const Case cases[] = {
      {5, "lang=de", "Von der Erde: Mars", "Länge ", "° Br. ", "Sternbild Löwe", " W: morgens", ""},
      {5, "lang=en", "From Earth: Mars", "lon ", "° lat ", "in Leo", " W: morning", ""},
      {11, "lang=de", "Von der Erde: Mond", "Länge ", "° Br. ", "Sternbild Skorpion", " W: morgens",
       "abnehmende Sichel"},
      {11, "lang=en", "From Earth: Moon", "lon ", "° lat ", "in Scorpius", " W: morning",
       "waning crescent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.language);
    StartSky(c.body, c.language);
    const SkyView seen = ViewFromEarth(static_cast<int16_t>(c.body));
    ASSERT_TRUE(seen.seen);
    SimulationStep();
    EXPECT_EQ(PageRowText(0), c.title);
    EXPECT_EQ(PageRowText(1),
              c.longitude + Fixed(seen.longitude, 2) + c.latitude + Fixed(seen.latitude, 2) + "°");
    const double ra = seen.rightAscension / 15;
    const int tenths = static_cast<int>(std::lround(ra * 600));
    EXPECT_NE(PageRowText(2).find("RA " + std::to_string(tenths / 600) + "h" +
                                  Fixed((tenths % 600) / 10.0, 1) + "m"),
              std::string::npos)
        << PageRowText(2);
    EXPECT_NE(PageRowText(2).find(Fixed(seen.declination, 2) + "°"), std::string::npos);
    EXPECT_NE(PageRowText(3).find("J2000"), std::string::npos);
    EXPECT_EQ(PageRowText(4), c.constellation);
    EXPECT_NE(PageRowText(5).find(Fixed(seen.elongation, 1) + "°" + c.side), std::string::npos)
        << PageRowText(5);
    if (c.body == 11) {
      EXPECT_NE(PageRowText(6).find(Fixed(seen.distance / 1000, 0) + " km"), std::string::npos);
    } else {
      EXPECT_NE(PageRowText(6).find(Fixed(seen.distance / 149597870700.0, 4)), std::string::npos);
      EXPECT_NE(PageRowText(8).find(Fixed(seen.lightTime / 60, 2) + " min"), std::string::npos);
    }
    EXPECT_EQ(PageRowText(12), c.phase);
  }
}

// Every row of both pages fits the column's 25 cells for every body, in every language, in
// the real sky and in the built-in start (which says its frame is its own, and has no
// constellations).
TEST(FromEarthPage, EveryRowFitsItsCellsAndTheBuiltInStartSaysItsFrame) {
  for (const char* language : {"lang=de", "lang=en"}) {
    for (const char* start : {"date=2027-01-05", "planet=9"}) {
      for (int16_t k = 1; k <= 11; ++k) {
        StartProgram({start, "planet=9", "fps=0", "comet", "place=-33.87,151.21", language});
        view.selectedBody = k;
        for (int page = 0; page < 2; ++page) {
          CarryOutCommand('E');
          SimulationStep();
          for (int row = 0; row < kPageRows; ++row) {
            EXPECT_LE(pages.rows[row].length, 25) << language << " body " << k << " row " << row;
          }
        }
        if (start[0] == 'p' && k != 4) {
          CarryOutCommand('E');  // back to the first page
          CarryOutCommand('E');
          SimulationStep();
          EXPECT_EQ(PageRowText(3),
                    language[5] == 'd' ? "(System des Starts)" : "(the start's own frame)");
          EXPECT_EQ(PageRowText(4), "");
        }
      }
    }
  }
}

// Mars stands still on about 10 January 2027 and goes backwards until about 1 April: the
// page says so and names the day its longitude began to shrink.
TEST(FromEarthPage, MarsTurnsBackwardsAndThePageSaysSinceWhen) {
  StartProgram({"date=2026-12-20", "planet=9", "fps=0", "sky=1", "body=5", "speed=3"});
  while (CompareDates(date, SimDate{2027, 1, 25, 0, 0, 0, true}) < 0) SimulationStep();
  EXPECT_EQ(PageRowText(9), "rückläufig: Länge sinkt");
  const std::string since = PageRowText(10);
  ASSERT_EQ(since.substr(0, 5), "seit ") << since;
  const int day = std::stoi(since.substr(5, 2));
  EXPECT_GE(day, 9) << since;
  EXPECT_LE(day, 11) << since;
  EXPECT_EQ(since.substr(7), ". 1.2027");
  while (CompareDates(date, SimDate{2027, 4, 10, 0, 0, 0, true}) < 0) SimulationStep();
  EXPECT_EQ(PageRowText(9), "rechtläufig: Länge wächst");
  EXPECT_EQ(PageRowText(10).substr(7), ". 4.2027") << PageRowText(10);
}
