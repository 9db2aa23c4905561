// The picture's place in the window, shared by presenting and the pointer: a window
// pixel names the framebuffer pixel shown there, and the black border lies outside it.
#include "platform/native/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
  const char* what;
  int width, height;     // the window
  int windowX, windowY;  // a pixel in it
  int x, y;              // the framebuffer pixel, outside 0..639 x 0..479 on the border
};

TEST(WindowPlacement, WindowPixelsNameTheFramebufferPixelsShownOnThem) {
  const PlacementCase cases[] = {
      {"1x, top left", 640, 480, 0, 0, 0, 0},
      {"1x, bottom right", 640, 480, 639, 479, 639, 479},
      {"2x, the four window pixels of one framebuffer pixel", 1280, 960, 201, 101, 100, 50},
      {"2x, its last window pixel", 1280, 960, 1279, 959, 639, 479},
      // 1340 x 1000 at 2x: 30 pixels of border left and right, 20 above and below.
      {"2x with borders: the first pixel of the picture", 1340, 1000, 30, 20, 0, 0},
      {"2x with borders: just left of the picture", 1340, 1000, 29, 500, -1, 240},
      {"2x with borders: two window pixels left are still -1", 1340, 1000, 28, 500, -1, 240},
      {"2x with borders: the far left of the border", 1340, 1000, 0, 500, -15, 240},
      {"2x with borders: just above", 1340, 1000, 100, 19, 35, -1},
      {"2x with borders: just right", 1340, 1000, 1310, 500, 640, 240},
      {"2x with borders: just below", 1340, 1000, 100, 980, 35, 480},
      {"1x in a window too small for 2x, centred", 1279, 1030, 319, 275, 0, 0},
      {"3x", 1920, 1440, 1919, 0, 639, 0},
  };
  for (const PlacementCase& c : cases) {
    int16_t x = 0, y = 0;
    WindowToFramebuffer(PlaceInWindow(c.width, c.height), c.windowX, c.windowY, x, y);
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(y, c.y) << c.what;
  }
}

TEST(WindowPlacement, AWindowSmallerThanThePictureCountsAsOneToOne) {
  const Placement at = PlaceInWindow(320, 200);
  EXPECT_EQ(at.scale, 1);
  int16_t x = 0, y = 0;
  WindowToFramebuffer(at, 0, 0, x, y);
  EXPECT_EQ(x, 160);
  EXPECT_EQ(y, 140);
}

}  // namespace
