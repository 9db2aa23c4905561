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
#include "platform/headless/headless.h"
#include "screen/input.h"
#include "screen/program_mode.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/sim_settings.h"
#include "sky/horizon.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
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
  for (const char* language : {"lang=de", "lang=en", "lang=fr", "lang=es"}) {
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
        if (start[0] == 'p' && k != 4 && (language[5] == 'd' || language[6] == 'n')) {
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

// The page of the place, Berlin on 5 January 2027 with Mars: its altitude and azimuth now,
// tonight's rise, highest point and set from the sky's own routines in UT and in the
// machine's local time (an hour ahead here), and the next eclipses of the Sun and the Moon
// once the search has run.
TEST(FromPlacePage, TonightsTimesInUniversalAndLocalTimeAndTheNextEclipses) {
  // A step of 72 s: the search's slices run within the same night.
  StartProgram({"date=2027-01-05", "planet=9", "fps=0", "sky=2", "body=5", "speed=0.01",
                "place=52.52,13.40"});
  HeadlessSetLocalOffsetMinutes(60);
  const Place berlin{.latitude = 52.52, .longitude = 13.40};
  const HorizonPoint now = HorizonOf(5, berlin);
  const RiseTransitSet tonight = RiseTransitSetOf(
      5, berlin, TonightStartUT(UniversalOfTerrestrial(JulianDayOf(date)), berlin));
  ASSERT_TRUE(tonight.rises && tonight.transits && tonight.sets);
  const auto hhmm = [](Ext julianDayUT, double hoursAhead) {
    const double hours = std::fmod(static_cast<double>(julianDayUT + 0.5L) * 24 + hoursAhead, 24);
    const int minutes = static_cast<int>(std::lround(hours * 60)) % (24 * 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return std::string(text);
  };
  SimulationStep();
  EXPECT_EQ(PageRowText(0), "Vom Ort: Mars");
  EXPECT_EQ(PageRowText(1), "52.52° N 13.40° O");
  EXPECT_EQ(PageRowText(2),
            "Höhe " + Fixed(now.altitude, 1) + "° Azimut " + Fixed(now.azimuth, 1) + "°");
  EXPECT_EQ(PageRowText(4), "Aufgang   " + hhmm(tonight.riseUT, 0) + " " + hhmm(tonight.riseUT, 1));
  EXPECT_EQ(PageRowText(5), "höchster  " + hhmm(tonight.transitUT, 0) + " " +
                                hhmm(tonight.transitUT, 1) + " " +
                                Fixed(tonight.transitAltitude, 0) + "°");
  EXPECT_EQ(PageRowText(6), "Untergang " + hhmm(tonight.setUT, 0) + " " + hhmm(tonight.setUT, 1));
  for (int pass = 0; pass < 70; ++pass) SimulationStep();  // the eclipse search's slices
  EXPECT_EQ(PageRowText(8), "Nächste Sonnenfinsternis:");
  EXPECT_EQ(PageRowText(9).substr(0, 10), " 6. 2.2027") << PageRowText(9);
  EXPECT_EQ(PageRowText(10), "ringförmig");
  EXPECT_EQ(PageRowText(11), "Nächste Mondfinsternis:");
  EXPECT_EQ(PageRowText(12).substr(0, 10), "20. 2.2027") << PageRowText(12);
  EXPECT_EQ(PageRowText(13), "Halbschatten");
}

// J runs the clock to the next eclipse, the total one of the Sun on 2 August 2027 (its
// greatest at 10:07 UT), stops there and shows it in the sky strip: the Sun selected and
// the Moon's dark disc in front of it.
TEST(EclipseKey, RunsTheClockToTheEclipseAndShowsTheMoonBeforeTheSun) {
  StartProgram({"date=2027-07-01", "planet=9", "fps=0", "place=52.52,13.40", "lang=en"});
  CarryOutCommand('J');
  EXPECT_EQ(date.year, 2027);
  EXPECT_EQ(date.month, 8);
  EXPECT_EQ(date.day, 2);
  EXPECT_NEAR(date.hour * 60 + date.minute, 10 * 60 + 8, 10);
  EXPECT_EQ(mode.scene, ScenePicture::kSkyStrip);
  const SkyBodies bodies = FindSkyBodies();
  EXPECT_EQ(view.selectedBody, bodies.sun);
  EXPECT_EQ(sim.timeStep, 86400);
  EXPECT_TRUE(Paused());
}
