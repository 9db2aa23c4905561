// The pictures of the sky in the scene's place: each body where its direction from the
// Earth says, the picture drawn step by step the same as one laid out afresh, and the sky
// above a place turned as the sky is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "driver/driver_fixture.h"
#include "driver/key_commands.h"
#include "driver/main_loop.h"
#include "driver/moment.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/strip_frame.h"
#include "screen/framebuffer.h"
#include "sim/body_table.h"
#include "sky/sky_bodies.h"
#include "sky/view_from_earth.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

namespace {

std::vector<uint8_t> Screen() {
  const uint8_t* first = &framebuffer[0][0];
  return {first, first + sizeof framebuffer};
}

// The colour at (x, y) of the scene area, 255 outside it.
int PixelAt(int x, int y) {
  if (x < 0 || x > 430 || y < 0 || y > 479) return 255;
  return framebuffer[y][x];
}

}  // namespace

// Longitude grows to the left, latitude upwards: Mars, Jupiter and the Sun each sit on their
// own colour where the sky's view puts them, the strip centred on the selected Mars.
TEST(SkyStrip, EachBodyStandsWhereItsDirectionSays) {
  StartProgram({"date=2027-01-05", "planet=9", "fps=0", "picture=strip", "body=5", "zoom=-2"});
  std::vector<SkyView> views(static_cast<std::size_t>(table.bodyCount) + 1);
  for (int16_t k = 1; k <= table.bodyCount; ++k)
    views[static_cast<std::size_t>(k)] = ViewFromEarth(k);
  SimulationStep();
  EXPECT_NEAR(skyPicture.centreLongitude, views[5].longitude, 0.5);
  const SkyBodies bodies = FindSkyBodies();
  for (const int16_t k : {int16_t{5}, int16_t{6}, bodies.sun}) {
    const SkyView& v = views[static_cast<std::size_t>(k)];
    ASSERT_TRUE(InStrip(v.longitude, 0)) << k;
    // The strip draws the places without the light's time: within a pixel of the view.
    const int x = StripX(v.longitude);
    const int y = StripY(v.latitude);
    EXPECT_EQ(PixelAt(x, y), table.bodies[k].colour) << "body " << k << " at " << x << "," << y;
  }
  // Greater longitude lies to the left: Jupiter (about 127 degrees) right of Mars (160).
  EXPECT_GT(StripX(views[6].longitude), StripX(views[5].longitude));
  EXPECT_LT(StripY(1), StripY(0));
}

// The Moon's lit side faces the Sun: five days after new Moon, with the Sun to its right
// (west), its right edge is a white crescent and the rest dark.
TEST(SkyStrip, TheMoonIsDrawnInItsPhase) {
  StartProgram({"date=2027-01-12", "planet=9", "fps=0", "picture=strip", "body=11"});
  const SkyView moon = ViewFromEarth(11);
  ASSERT_TRUE(moon.eastOfSun);
  ASSERT_LT(moon.litFraction, 0.3);
  SimulationStep();
  const int x = StripX(moon.longitude);
  const int y = StripY(moon.latitude);
  EXPECT_EQ(PixelAt(x + 4, y), 15);
  EXPECT_EQ(PixelAt(x - 4, y), 8);
  EXPECT_EQ(PixelAt(x, y), 8);
}

// Drawn step by step (the marks lifted and laid again, the trails growing), the strip is
// the picture a fresh layout of the same moment gives: no mark is left behind, none eats
// into a line or a trail. And the trails stay: Mars's early places keep its colour.
TEST(SkyStrip, StepByStepItIsThePictureLaidOutAfresh) {
  StartProgram({"date=2026-12-01", "planet=9", "fps=0", "picture=strip", "body=5"});
  SimulationStep();
  const SkyView early = ViewFromEarth(5);
  for (int step = 0; step < 60; ++step) SimulationStep();
  const int x = StripX(early.longitude);
  const int y = StripY(early.latitude);
  EXPECT_EQ(PixelAt(x, y), table.bodies[5].colour) << "the trail at " << x << "," << y;
  // The next drawing of this moment, once step by step and once from nothing.
  const auto bodies = table.bodies;
  const auto saved = table.savedBodies;
  const auto dateBefore = date;
  DrawSkyPicture();
  const std::vector<uint8_t> stepped = Screen();
  ForgetSkyPicture();
  DrawSkyPicture();
  EXPECT_TRUE(Screen() == stepped);
  EXPECT_TRUE(table.bodies == bodies && table.savedBodies == saved && date == dateBefore);
}

// The sky above a place: north up, east left, the zenith in the middle. At noon on 5
// January the Sun stands low in the south above Berlin and high in the north above Sydney;
// in the evening Mars rises in the east of Berlin.
TEST(PlaceSky, TheSunAtNoonAndMarsRisingWhereTheyStand) {
  struct Case {
    const char* place;
    const char* at;
    int16_t body;
    int x, y;  // where the body's centre should be, to 4 pixels
  };
  // The altitudes at noon: 90 - 52.5 - 22.6 = 14.9 (south) and 90 - 33.9 + 22.6 = 78.7
  // (north); the horizon's radius is 200 pixels for 90 degrees.
  const Case cases[] = {
      {"place=52.52,13.40", "at=2027-01-05T11:10", 1, 215, 239 + 167},
      {"place=-33.87,151.21", "at=2027-01-05T01:58", 1, 215, 239 - 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    StartProgram({"date=2027-01-05", "speed=0.0416666666667", c.at, "planet=9", "fps=0",
                  "picture=place", c.place});
    SimulationStep();
    bool found = false;
    for (int dy = -4; dy <= 4 && !found; ++dy) {
      for (int dx = -4; dx <= 4 && !found; ++dx) {
        found = PixelAt(c.x + dx, c.y + dy) == table.bodies[c.body].colour;
      }
    }
    EXPECT_TRUE(found);
  }
  StartProgram({"date=2027-01-05", "speed=0.25", "at=2027-01-05T22:00", "planet=9", "fps=0",
                "picture=place", "place=52.52,13.40", "body=5"});
  SimulationStep();
  int redLeft = 0;
  int redRight = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x <= 430; ++x) {
      if (framebuffer[y][x] != table.bodies[5].colour) continue;
      (x < 215 ? redLeft : redRight)++;
    }
  }
  EXPECT_GT(redLeft, 0);
  EXPECT_EQ(redRight, 0);
}

// The words of the sky's settings come back in the link and give the same settings again;
// the words the program cannot take are named.
TEST(SkyWords, ThePictureThePlaceAndThePageGoRoundTheLink) {
  StartProgram(
      {"date=2027-01-05", "planet=9", "fps=0", "picture=strip", "place=52.52,-13.4", "sky=2"});
  const std::string words =
      MomentWords().View().data() == nullptr ? "" : std::string(MomentWords().View());
  for (const char* word : {"picture=strip", "place=52.52,-13.4", "sky=2"}) {
    EXPECT_NE(words.find(word), std::string::npos) << word << " in " << words;
  }
  std::vector<std::string> again;
  for (std::size_t at = 0; at < words.size();) {
    const std::size_t end = words.find(' ', at);
    again.push_back(words.substr(at, end - at));
    at = end == std::string::npos ? words.size() : end + 1;
  }
  StartProgram(again);
  EXPECT_EQ(mode.scene, ScenePicture::kSkyStrip);
  EXPECT_EQ(mode.page, ControlPage::kFromPlace);
  EXPECT_EQ(std::string(MomentWords().View()), words);
  const StartOptions bad = ParseStartOptions(std::vector<std::string_view>{
      "place=91,0", "place=0,181", "place=12", "place=a,b", "picture=orbit", "sky=3"});
  EXPECT_EQ(std::string(bad.badWords.View()),
            "place=91,0 place=0,181 place=12 place=a,b picture=orbit sky=3");
  EXPECT_FALSE(bad.placeGiven);
}

// A click on a body's mark in the strip selects it, as Tab would: the bodies stand where
// the sky puts them, not where the orbits' scene would.
TEST(SkyStrip, AClickOnAMarkSelectsItsBody) {
  StartProgram({"date=2027-01-05", "planet=9", "fps=0", "picture=strip", "body=5", "zoom=-2"});
  SimulationStep();
  const SkyView jupiter = ViewFromEarth(6);
  const int16_t x = StripX(jupiter.longitude);
  const int16_t y = StripY(jupiter.latitude);
  PostPointerPress(x, y, PointerButton::kLeft);
  PostPointerRelease(x, y, PointerButton::kLeft);
  MainLoopPass();
  EXPECT_EQ(view.selectedBody, 6);
  PostPointerPress(10, 470, PointerButton::kLeft);  // the strip's empty corner
  PostPointerRelease(10, 470, PointerButton::kLeft);
  MainLoopPass();
  EXPECT_EQ(view.selectedBody, 6);
}
