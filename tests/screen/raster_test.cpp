/*
 * Draws lines, bars, ellipses and polygons and checks the pixels they leave in the framebuffer.
 * Small shapes are compared with pictures; random lines and polygons are compared with slow
 * references that work out each pixel on their own, without the drawing code. Colours, fill,
 * viewport, framebuffer and dirty tiles are global state, so a test sets them before it draws and
 * clears the screen between shapes that would overlap. The fixture opens a fresh screen for each
 * test, which puts the settings back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/pixel_art.h"

namespace {

constexpr uint8_t kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

// Wipes the marks directly instead of taking them as rectangles, so that dirtyTiles afterwards
// holds just what the next primitives mark.
void ClearDirtyTiles() {
  for (uint64_t& row : dirtyTiles) row = 0;
}

int NonBlackPixels() {
  int count = 0;
  for (const auto& row : framebuffer)
    count += static_cast<int>(
        std::count_if(std::begin(row), std::end(row), [](uint8_t c) { return c != 0; }));
  return count;
}

using RasterTest = GraphicsTest;

TEST_F(RasterTest, LineSetsTheRoundedPixelsOfBothEndsInEitherDirection) {
  SetDrawColour(15);
  // The row is 2x/5 rounded: 0, 0.4, 0.8, 1.2, 1.6, 2 become 0, 0, 1, 1, 2, 2, hence two pixels in
  // each row.
  DrawLine(0, 0, 5, 2);
  const std::string flat = Picture({
      "FF....",
      "..FF..",
      "....FF",
  });
  EXPECT_EQ(ScreenRegion(0, 0, 6, 3), flat);
  ClearScreen();
  DrawLine(5, 2, 0, 0);
  EXPECT_EQ(ScreenRegion(0, 0, 6, 3), flat);

  ClearScreen();
  // A steep line with exact halves. The walk starts at the end with the smaller x, (1, 4); at row
  // 3 the exact x is 1.5 and rounds up to 2, at row 1 it is 2.5 and becomes 3.
  DrawLine(3, 0, 1, 4);
  EXPECT_EQ(ScreenRegion(0, 0, 4, 5), Picture({
                                          "...F",
                                          "...F",
                                          "..F.",
                                          "..F.",
                                          ".F..",
                                      }));
  ClearScreen();
  // Equal ends still give one pixel.
  DrawLine(2, 2, 2, 2);
  EXPECT_EQ(ScreenRegion(1, 1, 3, 3), Picture({"...", ".F.", "..."}));
}

// The pixels of the whole walk from the smaller end, each kept when inside the clip
// rectangle: the picture that clipping the walk must reproduce exactly.
std::vector<uint8_t> UnclippedWalk(int x1, int y1, int x2, int y2, int left, int top, int right,
                                   int bottom) {
  std::vector<uint8_t> picture(kScreenWidth * kScreenHeight, 0);
  // Ordering the ends by x, then by y, makes halves round the same way whichever end the caller
  // names first.
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // 64 bits are needed: across the whole 16-bit range major is 65535, and 2 * i * minor then
  // reaches about 8.6 billion.
  const int64_t dx = x2 - x1, ady = std::abs(y2 - y1), sy = y2 < y1 ? -1 : 1;
  const int64_t major = std::max(dx, ady), minor = std::min(dx, ady);
  for (int64_t i = 0; i <= major; ++i) {
    // i * minor / major rounded to the nearest integer, halves upwards. For (0, 0) to (5, 2) and i
    // = 2 this is (8 + 5) / 10 = 1. A single-point line has major 0 and must not divide.
    const int64_t k = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
    // The longer axis advances one pixel a step and the shorter one follows by k; a perfect
    // diagonal counts as x-major.
    const int64_t x = dx >= ady ? x1 + i : x1 + k;
    const int64_t y = dx >= ady ? y1 + sy * k : y1 + sy * i;
    if (x >= left && x <= right && y >= top && y <= bottom) picture[y * kScreenWidth + x] = 1;
  }
  return picture;
}

// Reduces colours to 0 and 1, the form UnclippedWalk returns, so that the two pictures can be
// compared whole.
std::vector<uint8_t> LitPixels() {
  std::vector<uint8_t> picture(kScreenWidth * kScreenHeight, 0);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) picture[y * kScreenWidth + x] = framebuffer[y][x] != 0;
  }
  return picture;
}

// Clipping has to skip parts of the walk without shifting the rounding of what remains. The clip
// rectangle ends at column 430, inside the framebuffer, so pixels drawn beyond it would be seen.
TEST_F(RasterTest, ClippedLinesKeepExactlyThePixelsOfTheFullWalk) {
  SetClipViewport(0, 0, 430, 479, true);
  SetDrawColour(7);
  // A fixed seed, so that a failing line turns up again on the next run.
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> anywhere(-32768, 32767);
  // Ends close to the screen, so that many lines cross it; ends from the full range test the
  // extreme slopes and lengths.
  std::uniform_int_distribution<int> nearby(-700, 1100);
  struct Line {
    int x1, y1, x2, y2;
  };
  // Hand-picked cases: full-range diagonals, a full-range row and column, and nearly level or
  // upright lines whose single step must fall in the right place. From (-5000, 479) to (5000, 478)
  // the step comes at i = 5000, exactly at column 0, so the visible part lies wholly in row 478.
  std::vector<Line> lines = {{-32768, -32768, 32767, 32767}, {-32768, 240, 32767, 240},
                             {215, -32768, 215, 32767},      {32767, -32768, -32768, 32767},
                             {-5000, 479, 5000, 478},        {430, -1, 431, 2000}};
  for (int i = 0; i < 300; ++i) {
    auto& d = i % 2 == 0 ? anywhere : nearby;
    lines.push_back({d(random), d(random), d(random), d(random)});
  }
  int crossingScreen = 0;
  for (const Line& l : lines) {
    ClearScreen();
    // The ends are kept as int for the reference; both ranges fit into 16 bits, so the casts lose
    // nothing.
    DrawLine(static_cast<int16_t>(l.x1), static_cast<int16_t>(l.y1), static_cast<int16_t>(l.x2),
             static_cast<int16_t>(l.y2));
    crossingScreen += NonBlackPixels() > 0;
    ASSERT_EQ(LitPixels(), UnclippedWalk(l.x1, l.y1, l.x2, l.y2, 0, 0, 430, 479))
        << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
  }
  EXPECT_GT(crossingScreen, 50);  // the table really exercises clipping
}

TEST_F(RasterTest, BarIncludesBothCornersInEitherOrderAndSetPixelKeepsTheDrawColour) {
  SetSolidFill(9);
  SetDrawColour(14);
  FillBar(3, 3, 1, 1);
  SetPixel(4, 0, 12);
  // Drawn after SetPixel on purpose: the pixel comes out as E, colour 14, which shows that
  // SetPixel's 12 did not replace the draw colour.
  DrawLine(0, 4, 0, 4);
  EXPECT_EQ(ScreenRegion(0, 0, 5, 5), Picture({
                                          "....C",
                                          ".999.",
                                          ".999.",
                                          ".999.",
                                          "E....",
                                      }));
}

TEST_F(RasterTest, EllipseShapesForSmallRadii) {
  SetDrawColour(14);
  SetSolidFill(9);
  // Both radii 0 leave one pixel, and it has the outline's colour, not the fill's.
  DrawFilledEllipse(2, 2, 0, 0);
  DrawFilledEllipse(8, 2, 1, 1);
  DrawFilledEllipse(14, 2, 2, 2);
  DrawFilledEllipse(23, 2, 4, 2);
  // A negative radius on either axis draws nothing, so the columns around 30 stay empty in the
  // picture.
  DrawFilledEllipse(30, 2, -1, 2);
  DrawFilledEllipse(30, 2, 2, -1);
  EXPECT_EQ(ScreenRegion(0, 0, 34, 5), Picture({
                                           ".............EEE.....EEEEE........",
                                           ".......EEE..E999E..EE99999EE......",
                                           "..E....E9E..E999E..E9999999E......",
                                           ".......EEE..E999E..EE99999EE......",
                                           ".............EEE.....EEEEE........",
                                       }));
}

// Mirror images of the ellipse about its centre row and column must be the ellipse.
TEST_F(RasterTest, EllipseIsSymmetricAboutBothAxes) {
  const struct {
    // Circles, flat and tall ellipses, and radii of 0 on one axis, where the shape shrinks to a
    // line.
    int rx, ry;
  } radii[] = {{3, 3}, {7, 7}, {16, 16}, {10, 4}, {3, 12}, {40, 39}, {1, 0}, {0, 5}};
  SetDrawColour(14);
  SetSolidFill(9);
  for (const auto& r : radii) {
    ClearScreen();
    const int cx = 100, cy = 100;
    DrawFilledEllipse(cx, cy, static_cast<int16_t>(r.rx), static_cast<int16_t>(r.ry));
    bool mirrored = true, edgesReached = true;
    // Goes one pixel past the radii, so that a stray pixel outside the shape on one side only also
    // breaks the symmetry.
    for (int dy = -r.ry - 1; dy <= r.ry + 1; ++dy) {
      for (int dx = -r.rx - 1; dx <= r.rx + 1; ++dx) {
        const uint8_t here = framebuffer[cy + dy][cx + dx];
        mirrored &= here == framebuffer[cy + dy][cx - dx] && here == framebuffer[cy - dy][cx + dx];
      }
    }
    // The outline must reach the radius exactly: for rx = 40 column 140 has colour 14 and column
    // 141 is still black.
    edgesReached &= framebuffer[cy][cx + r.rx] == 14 && framebuffer[cy][cx + r.rx + 1] == 0;
    edgesReached &= framebuffer[cy + r.ry][cx] == 14 && framebuffer[cy + r.ry + 1][cx] == 0;
    EXPECT_TRUE(mirrored) << r.rx << " x " << r.ry;
    EXPECT_TRUE(edgesReached) << r.rx << " x " << r.ry;
  }
}

TEST_F(RasterTest, HugeEllipseFillsTheClippedScreenAndOutlinesOnlyItsVisibleEdge) {
  SetClipViewport(0, 0, 430, 479, true);
  SetDrawColour(14);
  SetSolidFill(9);
  // The radius is far larger than the screen, so the outline lies wholly outside and each visible
  // pixel up to column 430 is interior.
  DrawFilledEllipse(215, 239, 32767, 32767);
  EXPECT_EQ(framebuffer[0][0], 9);
  EXPECT_EQ(framebuffer[479][430], 9);
  EXPECT_EQ(framebuffer[239][431], 0);
  // Centre far below the screen: only the flat top of the disc shows, its outline in
  // row 0 and interior below it, symmetric about the centre column.
  ClearScreen();
  // The top of the disc is at 32767 - 32767 = row 0.
  DrawFilledEllipse(215, 32767, 32767, 32767);
  EXPECT_EQ(framebuffer[0][215], 14);
  EXPECT_EQ(framebuffer[1][215], 9);
  EXPECT_EQ(framebuffer[479][215], 9);
  // 215 columns from the centre the arc has sunk by 215² / (2 * 32767), about 0.7 of a row, which
  // rounds to row 1; the corner stays black.
  EXPECT_EQ(framebuffer[0][0], 0);
  for (int dx = 0; dx <= 215; ++dx) {
    ASSERT_EQ(framebuffer[0][215 - dx], framebuffer[0][215 + dx]) << dx;
  }
}

TEST_F(RasterTest, PolygonFillsItsInteriorAndOutlinesEveryEdge) {
  SetDrawColour(14);
  SetSolidFill(9);
  // The first point is not repeated at the end: the closing edge from (2, 5) back to (2, 1) is
  // drawn all the same.
  const ScreenPoint square[] = {{2, 1}, {6, 1}, {6, 5}, {2, 5}};
  FillPolygon(4, square);
  const ScreenPoint triangle[] = {{9, 5}, {17, 5}, {13, 1}};
  FillPolygon(3, triangle);
  EXPECT_EQ(ScreenRegion(0, 0, 19, 7), Picture({
                                           "...................",
                                           "..EEEEE......E.....",
                                           "..E999E.....E9E....",
                                           "..E999E....E999E...",
                                           "..E999E...E99999E..",
                                           "..EEEEE..EEEEEEEEE.",
                                           "...................",
                                       }));
}

// A five-pointed star drawn in one stroke winds twice around its centre: the non-zero
// rule fills the centre (an even-odd fill would leave a pentagonal hole).
TEST_F(RasterTest, SelfOverlappingPolygonIsFilledSolid) {
  SetDrawColour(14);
  SetSolidFill(9);
  ScreenPoint star[5];
  for (int i = 0; i < 5; ++i) {
    // Each point lies 144 degrees after the last, so five of them go round twice. The start at -90
    // degrees is the top, since y grows downwards.
    const double angle = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
    star[i] = {static_cast<int16_t>(std::lround(100 + 60 * std::cos(angle))),
               static_cast<int16_t>(std::lround(100 + 60 * std::sin(angle)))};
  }
  FillPolygon(5, star);
  for (int dy = -15; dy <= 15; ++dy) {
    for (int dx = -15; dx <= 15; ++dx) {
      // The star's edges pass the centre at 60 * cos 72°, about 18.5 pixels, so a disc of radius
      // 15 holds interior only and no outline.
      if (dx * dx + dy * dy > 15 * 15) continue;
      ASSERT_EQ(framebuffer[100 + dy][100 + dx], 9) << dx << "," << dy;
    }
  }
}

// Winding number at a pixel centre, crossing by crossing: the edges that cross the row
// (half-open in y) at or left of the centre. A per-pixel reference for the scanline fill.
bool InsideByWinding(const std::vector<ScreenPoint>& p, int px, int py) {
  int winding = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    // The modulo joins the last point to the first, as FillPolygon does.
    const ScreenPoint a = p[i], b = p[(i + 1) % p.size()];
    if (a.y == b.y) continue;
    const bool down = a.y < b.y;
    const ScreenPoint t = down ? a : b, u = down ? b : a;
    // The upper end belongs to the edge, the lower one does not. A row through a corner shared by
    // an edge above and an edge below is thus counted once, not twice.
    if (py < t.y || py >= u.y) continue;
    // crossing x <= px  <=>  t.x (u.y - t.y) + (py - t.y)(u.x - t.x) <= px (u.y - t.y)
    const int64_t lhs = int64_t{t.x} * (u.y - t.y) + int64_t{py - t.y} * (u.x - t.x);
    // Multiplying by u.y - t.y keeps the direction of the comparison because t is the upper end,
    // and it avoids a division that would round. Downward edges count +1 and upward ones -1.
    if (lhs <= int64_t{px} * (u.y - t.y)) winding += down ? 1 : -1;
  }
  return winding != 0;
}

TEST_F(RasterTest, PolygonInteriorMatchesTheWindingNumberOfEveryPixelCentre) {
  std::mt19937 random(1974);
  std::uniform_int_distribution<int> coordinate(-20, 80);
  std::uniform_int_distribution<int> size(3, 12);
  // Points range from -20 to 80 relative to this viewport, which is only 51 by 46 pixels, so
  // polygons can run over each of its sides.
  SetClipViewport(10, 5, 60, 50, true);
  int filled = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<ScreenPoint> points(size(random));
    for (ScreenPoint& p : points) {
      p = {static_cast<int16_t>(coordinate(random)), static_cast<int16_t>(coordinate(random))};
    }
    // The outline alone, to leave its pixels out of the comparison.
    ClearScreen();
    SetDrawColour(1);
    for (size_t i = 0; i < points.size(); ++i) {
      const ScreenPoint a = points[i], b = points[(i + 1) % points.size()];
      DrawLine(a.x, a.y, b.x, b.y);
    }
    const std::vector<uint8_t> outline = LitPixels();
    ClearScreen();
    // The fill's own outline is painted black, so colour 9 can only come from the interior.
    SetDrawColour(0);
    SetSolidFill(9);
    FillPolygon(static_cast<int16_t>(points.size()), points.data());
    for (int sy = 0; sy < 100; ++sy) {
      for (int sx = 0; sx < 100; ++sx) {
        // Outline pixels follow the rounding of lines, not the winding number, so they cannot be
        // judged here.
        if (outline[sy * kScreenWidth + sx]) continue;
        const bool inClip = sx >= 10 && sx <= 60 && sy >= 5 && sy <= 50;
        // The points are relative to the viewport, the loop runs over the screen: taking off (10,
        // 5) brings the pixel into the polygon's coordinates.
        const bool expected = inClip && InsideByWinding(points, sx - 10, sy - 5);
        ASSERT_EQ(framebuffer[sy][sx] == 9, expected)
            << "round " << round << " at " << sx << "," << sy;
        filled += expected;
      }
    }
  }
  // Guards against a run in which hardly any pixel was expected to be filled and the comparison
  // proved little.
  EXPECT_GT(filled, 50000);
}

TEST_F(RasterTest, PolygonUsesAtMostTheFirstTenThousandPoints) {
  // The five points past the limit lie at (300, 300), far from the rest; if one were used, an edge
  // would run there and light that pixel.
  std::vector<ScreenPoint> points(kMaxPolygonPoints + 5, ScreenPoint{300, 300});
  for (int i = 0; i < kMaxPolygonPoints; ++i) {
    points[i] = {static_cast<int16_t>(100 + i % 50), static_cast<int16_t>(100 + (i / 50) % 2)};
  }
  FillPolygon(static_cast<int16_t>(points.size()), points.data());
  EXPECT_EQ(framebuffer[300][300], 0);
  // No colour was set in this test: 15 is the draw colour of a freshly opened screen.
  EXPECT_EQ(framebuffer[100][149], 15);
}

TEST_F(RasterTest, ClipsAtTheSceneEdge) {
  SetClipViewport(0, 0, 430, 479, true);
  SetDrawColour(14);
  SetSolidFill(9);
  FillBar(425, 10, 440, 12);
  DrawLine(420, 20, 440, 20);
  DrawFilledEllipse(430, 40, 5, 5);
  const ScreenPoint wedge[] = {{420, 50}, {450, 50}, {450, 60}};
  FillPolygon(3, wedge);
  SetPixel(431, 70, 12);
  // Each shape above reaches past column 430. Nothing may appear from 431 on, while the checks
  // below see that column 430 itself, the last inside, is still drawn.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 431; x < kScreenWidth; ++x) ASSERT_EQ(framebuffer[y][x], 0) << x << "," << y;
  }
  EXPECT_EQ(framebuffer[11][430], 9);
  EXPECT_EQ(framebuffer[20][430], 14);
  EXPECT_EQ(framebuffer[40][430], 9);
  EXPECT_EQ(framebuffer[50][430], 14);
}

TEST_F(RasterTest, CoordinatesAreRelativeToTheViewport) {
  SetClipViewport(100, 50, 104, 53, true);
  SetDrawColour(14);
  SetSolidFill(9);
  // Runs from -2 to 6 but shows only 0 to 4, the viewport's width; in the picture, which starts at
  // screen column 98, those are columns 2 to 6.
  DrawLine(-2, 0, 6, 0);
  FillBar(1, 1, 2, 2);
  SetPixel(4, 3, 12);
  // One column past the right edge, so it must leave no trace.
  SetPixel(5, 3, 12);
  DrawFilledEllipse(0, 3, 0, 0);
  EXPECT_EQ(ScreenRegion(98, 49, 9, 6), Picture({
                                            ".........",
                                            "..EEEEE..",
                                            "...99....",
                                            "...99....",
                                            "..E...C..",
                                            ".........",
                                        }));
}

// 55 AA 55 AA ...: the pixel is in the colour where the pattern bit is set, else black;
// the pattern sits on the screen grid, not on the viewport or the shape.
TEST_F(RasterTest, CheckerboardPatternIsAlignedToTheScreen) {
  SetClipViewport(3, 1, 639, 479, true);
  SetPatternFill(kCheckerboard, 12);
  FillBar(0, 0, 7, 3);
  EXPECT_EQ(ScreenRegion(3, 1, 8, 4), Picture({
                                          ".C.C.C.C",
                                          "C.C.C.C.",
                                          ".C.C.C.C",
                                          "C.C.C.C.",
                                      }));
  SetDrawColour(14);
  DrawFilledEllipse(50, 50, 20, 20);
  const ScreenPoint triangle[] = {{100, 10}, {160, 10}, {130, 60}};
  FillPolygon(3, triangle);
  // Neighbouring pixels inside the ellipse and the triangle, one of each kind: 53 + 51 = 104 is
  // even and black, 54 + 51 = 105 is odd and in colour 12.
  const std::pair<int, int> samples[] = {{53, 51},  {54, 51},  {133, 21},
                                         {134, 21}, {130, 40}, {131, 40}};
  for (const auto& [sx, sy] : samples) {
    EXPECT_EQ(framebuffer[sy][sx], (sx + sy) % 2 == 1 ? 12 : 0) << sx << "," << sy;
  }
}

TEST_F(RasterTest, PrimitivesMarkTheTilesTheyWroteAndNoOthers) {
  SetDrawColour(14);
  SetSolidFill(9);
  // Must come after the screen is opened and before the first shape, so that only marks made by
  // the shapes are left to compare.
  ClearDirtyTiles();
  DrawFilledEllipse(40, 40, 9, 3);  // tiles 1..3 of row 2
  DrawLine(300, 100, 370, 130);     // a diagonal through several tiles
  FillBar(630, 470, 650, 490);      // the clipped bottom-right corner
  const ScreenPoint sliver[] = {{200, 300}, {260, 301}, {200, 302}};
  FillPolygon(3, sliver);
  for (int row = 0; row < kTileRows; ++row) {
    // Rebuilds the expected marks from the pixels. This works because the screen starts black and
    // both colours in use are not 0.
    uint64_t written = 0;
    for (int y = row * kTileSize; y < (row + 1) * kTileSize; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Bit n stands for tile column n. Column 639 belongs to tile 39, so the shifted 1 has to
        // be 64 bits wide.
        if (framebuffer[y][x] != 0) written |= uint64_t{1} << (x / kTileSize);
      }
    }
    // Equality catches both a written tile without its mark, and a mark on a tile where nothing
    // was drawn.
    EXPECT_EQ(dirtyTiles[row], written) << "tile row " << row;
  }
}

}  // namespace
