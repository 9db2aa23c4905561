// The scene erases its last picture by drawing it again in colour 0. For every
// primitive, clipped or not and degenerate or not, that must clear exactly the pixels
// the first drawing wrote and leave every other pixel as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/pixel_art.h"

namespace {

// Neither 0 nor 14, so a pixel written in either colour stands out from one never touched.
constexpr uint8_t kBackground = 1;
constexpr uint8_t kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

// Corners in screen pixels, both inclusive. The cases draw relative to x1, y1: in kInset the pixel
// (3, 4) lands at (103, 54), and (-1, 4) falls left of the viewport.
struct Viewport {
  int16_t x1, y1, x2, y2;
};
constexpr Viewport kScene{0, 0, 430, 479};
constexpr Viewport kScreen{0, 0, 639, 479};
constexpr Viewport kInset{100, 50, 300, 200};

// draw runs twice per case and must ask for the same shape both times. drawsSomething keeps a
// primitive that writes nothing from passing unnoticed, since erasing nothing would succeed as
// well.
struct EraseCase {
  const char* name;
  Viewport viewport;
  bool drawsSomething;
  std::function<void(uint8_t colour)> draw;  // colour: for the primitives that take one
};

// The centre, then an arm winding outwards by 0.01 radians and 0.05 pixels a point. Point 100 has
// angle 1 and radius 35, so it rounds to (234, 268). A turn takes about 628 points and adds some
// 31 pixels; from about point 3700 the radius exceeds 215 and the arm starts to leave the scene
// sideways.
std::vector<ScreenPoint> Spiral(int count) {
  std::vector<ScreenPoint> points{{215, 239}};
  for (int i = 1; i < count; ++i) {
    const double angle = i * 0.01, radius = 30 + i * 0.05;
    points.push_back({static_cast<int16_t>(std::lround(215 + radius * std::cos(angle))),
                      static_cast<int16_t>(std::lround(239 + radius * std::sin(angle)))});
  }
  return points;
}

// The count must fit in int16_t. An empty list passes 0, and its data() may be null.
void Polygon(std::vector<ScreenPoint> points) {
  FillPolygon(static_cast<int16_t>(points.size()), points.data());
}

// Lambdas that ignore their argument rely on the drawing colour and fill the test sets before each
// call.
std::vector<EraseCase> Cases() {
  return {
      {"line", kScreen, true, [](uint8_t) { DrawLine(10, 10, 200, 77); }},
      {"line drawn back", kScreen, true, [](uint8_t) { DrawLine(200, 77, 10, 10); }},
      {"steep line", kInset, true, [](uint8_t) { DrawLine(-5, -30, 20, 300); }},
      {"single-point line", kScene, true, [](uint8_t) { DrawLine(5, 5, 5, 5); }},
      {"line with far ends", kScene, true, [](uint8_t) { DrawLine(-32768, -30000, 32767, 30000); }},
      {"line crossing the scene edge", kScene, true, [](uint8_t) { DrawLine(400, 100, 500, 140); }},
      {"line off the screen", kScene, false, [](uint8_t) { DrawLine(-32768, -5, 32767, -1); }},
      {"pixel", kInset, true, [](uint8_t colour) { SetPixel(3, 4, colour); }},
      {"pixel outside the clip", kInset, false, [](uint8_t colour) { SetPixel(-1, 4, colour); }},
      {"bar", kScreen, true, [](uint8_t) { FillBar(20, 30, 60, 35); }},
      {"bar corners reversed", kScreen, true, [](uint8_t) { FillBar(60, 35, 20, 30); }},
      {"one-pixel bar", kScreen, true, [](uint8_t) { FillBar(7, 7, 7, 7); }},
      {"bar over the scene edge", kScene, true, [](uint8_t) { FillBar(420, -10, 32767, 20); }},
      {"ellipse", kScreen, true, [](uint8_t) { DrawFilledEllipse(100, 100, 20, 20); }},
      {"flat ellipse", kScreen, true, [](uint8_t) { DrawFilledEllipse(100, 100, 30, 2); }},
      {"radius 0", kScene, true, [](uint8_t) { DrawFilledEllipse(50, 60, 0, 0); }},
      {"negative radius", kScene, false, [](uint8_t) { DrawFilledEllipse(50, 60, -3, -3); }},
      {"ellipse over the scene edge", kScene, true,
       [](uint8_t) { DrawFilledEllipse(428, 300, 12, 12); }},
      {"ellipse in an inset viewport", kInset, true,
       [](uint8_t) { DrawFilledEllipse(0, 0, 40, 40); }},
      {"huge ellipse", kScene, true, [](uint8_t) { DrawFilledEllipse(215, 239, 32767, 32767); }},
      {"polygon of no points", kScene, false, [](uint8_t) { Polygon({}); }},
      {"polygon of one point", kScene, true,
       [](uint8_t) {
         Polygon({{40, 40}});
       }},
      {"polygon of two points", kScene, true,
       [](uint8_t) {
         Polygon({{40, 40}, {90, 61}});
       }},
      {"collinear polygon", kScene, true,
       [](uint8_t) {
         Polygon({{10, 10}, {30, 20}, {50, 30}});
       }},
      {"repeated points", kScene, true,
       [](uint8_t) {
         // Doubled neighbours give edges of no length, and the last point repeats the first.
         Polygon({{10, 10}, {10, 10}, {60, 10}, {60, 10}, {35, 50}, {10, 10}});
       }},
      {"triangle", kScreen, true,
       [](uint8_t) {
         Polygon({{100, 100}, {300, 150}, {120, 400}});
       }},
      {"star over the scene edge", kScene, true,
       [](uint8_t) {
         // The edges cross one another, and two tips lie right of column 430.
         Polygon({{430, 100}, {470, 220}, {370, 140}, {490, 140}, {390, 220}});
       }},
      {"polygon with far points", kScene, true,
       [](uint8_t) {
         // The x values differ by 62767, more than 16 bits can hold as a signed difference.
         Polygon({{-30000, -30000}, {32767, 100}, {100, 32767}});
       }},
      {"spiral sector", kScene, true, [](uint8_t) { Polygon(Spiral(kMaxPolygonPoints)); }},
  };
}

class EraseContract : public GraphicsTest {
 protected:
  // Writes the framebuffer directly, so the background also covers what lies outside the viewport.
  void Paint(uint8_t colour) {
    for (auto& row : framebuffer) std::fill(std::begin(row), std::end(row), colour);
  }
};

// On a background that no primitive uses, the first drawing shows which pixels it wrote
// (drawing colour 14, fill 14 or the checkerboard, whose clear bits come out black).
// Drawing again in colour 0 must turn exactly those black and leave the rest alone.
TEST_F(EraseContract, DrawingAgainInColourZeroClearsExactlyWhatWasDrawn) {
  for (const bool pattern : {false, true}) {
    for (const EraseCase& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (pattern ? " (checkerboard)" : " (solid)"));
      // Needed for every case: black left by the previous erase would count as touched.
      Paint(kBackground);
      SetClipViewport(c.viewport.x1, c.viewport.y1, c.viewport.x2, c.viewport.y2, true);
      SetDrawColour(14);
      if (pattern) {
        SetPatternFill(kCheckerboard, 14);
      } else {
        SetSolidFill(14);
      }
      c.draw(14);
      // Static to keep a whole screen off the stack; the copy overwrites all of it each time.
      static uint8_t drawn[kScreenHeight][kScreenWidth];
      std::copy(&framebuffer[0][0], &framebuffer[0][0] + kScreenWidth * kScreenHeight,
                &drawn[0][0]);

      SetDrawColour(0);
      // Solid even after the checkerboard.
      SetSolidFill(0);
      c.draw(0);
      int written = 0, wrong = 0;
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
          const bool touched = drawn[y][x] != kBackground;
          written += touched;
          // A touched pixel still at 14 was missed by the erase; an untouched one no longer at 1
          // was hit by it alone. Both count as wrong.
          wrong += framebuffer[y][x] != (touched ? 0 : kBackground);
        }
      }
      EXPECT_EQ(wrong, 0);
      // Compared both ways: a case marked false fails if it writes even one pixel.
      EXPECT_EQ(written > 0, c.drawsSomething);
    }
  }
}

}  // namespace
