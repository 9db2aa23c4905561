#include "platform/web/web_pointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct PlaceCase {
  const char* what;
  double x, y, width, height;  // CSS pixels from the canvas's corner, the canvas's size
  int framebufferX, framebufferY;
  ShownRegion region = {};  // what the canvas shows: all of the picture, or a part
};

// On a screen taller than wide the scene (x 0..430) and the panel column (x 432..639) are
// two canvases, each as wide as the screen (390 CSS pixels here).
constexpr ShownRegion kScenePart{0, 0, 431, 480};
constexpr ShownRegion kPanelPart{432, 0, 208, 480};
constexpr double kSceneHeight = 390.0 * 480 / 431;
constexpr double kPanelHeight = 390.0 * 480 / 208;

// The page scales the canvas by whole device pixels; in CSS pixels that may be a fraction
// (a device pixel ratio of 1.5 shows scale 1 at 426.67 x 320 CSS pixels).
TEST(WebPointer, CanvasPlacesAreFramebufferPixelsAndTheBorderIsOutside) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const PlaceCase cases[] = {
      {"scale 1: the corner", 0, 0, 640, 480, 0, 0},
      {"scale 1: the last pixel", 639.9, 479.9, 640, 480, 639, 479},
      {"scale 2: a pixel is 2 x 2", 1.9, 3.5, 1280, 960, 0, 1},
      {"scale 2: the last pixel", 1279.5, 959.5, 1280, 960, 639, 479},
      {"scale 2: just right of and below the picture", 1280, 960, 1280, 960, 640, 480},
      {"just left of and above it: -1, not 0", -0.25, -1.5, 1280, 960, -1, -1},
      {"far on the border", -301, 2000, 1280, 960, -151, 1000},
      {"a device pixel ratio of 1.5", 426.5, 319.9, 640 / 1.5, 320, 639, 479},
      {"scale 3 at ratio 1.5: 2 CSS pixels a pixel", 401, 3.99, 1280, 960, 200, 1},
      {"farther than int16_t: clamped", 1e9, -1e9, 640, 480, 32767, -32768},
      {"no canvas shown: on nothing", 10, 10, 0, 0, -1, -1},
      {"no place: on nothing", kNaN, kNaN, 640, 480, -1, -1},
      {"the scene part: its last pixel", 389.9, kSceneHeight - 0.1, 390, kSceneHeight, 430, 479,
       kScenePart},
      {"below the scene part: off the picture", 200, kSceneHeight + 8, 390, kSceneHeight, 221, 488,
       kScenePart},
      {"the panel part's corner is x 432", 0, 0, 390, kPanelHeight, 432, 0, kPanelPart},
      {"the panel part: 1.875 CSS pixels a pixel", 15.1, 30.1, 390, kPanelHeight, 440, 16,
       kPanelPart},
      {"the panel part: its last pixel", 389.9, kPanelHeight - 0.1, 390, kPanelHeight, 639, 479,
       kPanelPart},
      {"above the panel part: off the picture", 100, -1, 390, kPanelHeight, 485, -1, kPanelPart},
      {"an empty region: on nothing", 10, 10, 390, 390, -1, -1, ShownRegion{432, 0, 0, 480}},
  };
  for (const PlaceCase& c : cases) {
    int16_t x = 7, y = 7;
    CanvasToFramebuffer(c.x, c.y, c.width, c.height, c.region, x, y);
    EXPECT_EQ(x, c.framebufferX) << c.what;
    EXPECT_EQ(y, c.framebufferY) << c.what;
  }
}

// A positive deltaY is towards the user, the opposite sign to the notches expected for it.
struct WheelEventOf {
  double deltaY;
  WheelUnit unit;
  double timeMs;
};

struct WheelCase {
  const char* what;
  std::vector<WheelEventOf> events;
  std::vector<int> notches;  // of each event; > 0 away from the user
};

constexpr WheelUnit kPx = WheelUnit::kPixel;
constexpr WheelUnit kLines = WheelUnit::kLine;

TEST(WebPointer, WheelTravelGivesOneNotchAClick) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Turning back: 40 + 40, then three times -40. Were the 80 kept, the sum would end at -40
  // without a notch; dropped, it reaches -120 and gives one.
  const std::vector<WheelCase> cases = {
      {"a click towards the user (100 pixels): one notch out", {{100, kPx, 0}}, {-1}},
      {"away from the user: in", {{-100, kPx, 0}}, {1}},
      {"a smaller click (53 pixels) is a click too", {{53, kPx, 0}, {-53, kPx, 10}}, {-1, 1}},
      {"120 pixels a click", {{-120, kPx, 0}, {-120, kPx, 16}}, {1, 1}},
      {"clicks of a spun wheel come together", {{300, kPx, 0}}, {-3}},
      {"three lines a click", {{3, kLines, 0}, {-3, kLines, 20}}, {-1, 1}},
      {"single lines add up", {{-1, kLines, 0}, {-1, kLines, 5}, {-1, kLines, 10}}, {0, 0, 1}},
      {"a page a notch", {{1, WheelUnit::kPage, 0}}, {-1}},
      {"a touchpad's strokes add up to a notch per 100 pixels",
       {{-20, kPx, 0},
        {-30, kPx, 16},
        {-30, kPx, 32},
        {-25, kPx, 48},
        {-40, kPx, 64},
        {-45, kPx, 80},
        {-15, kPx, 96}},
       {0, 0, 0, 1, 0, 0, 1}},
      {"turning back drops what went the other way",
       {{40, kPx, 0}, {40, kPx, 16}, {-40, kPx, 32}, {-40, kPx, 48}, {-40, kPx, 64}},
       {0, 0, 0, 0, 1}},
      {"after a rest the strokes start afresh",
       {{40, kPx, 0}, {40, kPx, 100}, {40, kPx, 1000}, {40, kPx, 1100}},
       {0, 0, 0, 0}},
      {"a click after strokes is one notch, and drops them",
       {{-40, kPx, 0}, {-100, kPx, 16}, {-40, kPx, 32}},
       {0, 1, 0}},
      {"nothing, or no number, is no notch",
       {{0, kPx, 0}, {std::nan(""), kPx, 1}, {kInf, kPx, 2}, {-kInf, kLines, 3}},
       {0, 0, 0, 0}},
      {"at most 100 at once", {{1e300, kPx, 0}, {-1e300, kLines, 5}}, {-100, 100}},
  };
  for (const WheelCase& c : cases) {
    // A new travel for each case, shared by its events, so strokes add up within a case but never
    // leak into the next.
    WheelTravel travel;
    std::vector<int> notches;
    for (const WheelEventOf& e : c.events) {
      notches.push_back(TakeWheelNotches(travel, e.deltaY, e.unit, e.timeMs));
    }
    EXPECT_EQ(notches, c.notches) << c.what;
  }
}

// Notches are counted from the start distance, and a call returns the change in that count. From
// 100 the steps lie at 150 and 225 outwards, and at about 66.7 and 44.4 inwards.
TEST(WebPointer, APinchZoomsOneNotchPerHalfAgainTheDistanceAndBack) {
  PinchTravel pinch;
  StartPinch(pinch, 100);
  std::vector<int> notches;
  for (const double distance : {140.0, 151.0, 200.0, 226.0, 160.0, 100.0, 66.0, 0.0, 40.0}) {
    notches.push_back(TakePinchNotches(pinch, distance));
  }
  // 1.5 x: one in; 2.25 x: two; back to 1.6 x: one; to the start: none; to 0.66 x: one out;
  // a distance of 0 says nothing; 0.4 x: two out.
  EXPECT_EQ(notches, (std::vector<int>{0, 1, 0, 1, -1, -1, -1, 0, -1}));

  // Reuses the pinch that stood at two notches out: measured from the old start of 100, a distance
  // of 300 would give notches, so 0 also shows that the restart replaced it.
  StartPinch(pinch, 0);  // both fingers on one spot: no sense of apart
  EXPECT_EQ(TakePinchNotches(pinch, 300), 0);
}

}  // namespace
