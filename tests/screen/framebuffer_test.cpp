/*
 * Writes single pixels and checks that the 16 x 16 tiles they touch come back as rectangles, one
 * for each run of neighbouring tiles in a tile row, and that taking them clears the marks.
 */
#include "screen/framebuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(Framebuffer, DirtyTilesComeBackAsRunsAlongEachTileRowAndAreThenClear) {
  DirtyRect rects[kTileRows * kTileColumns];
  // Empties any marks left from before, or the count of 3 would not hold.
  TakeDirtyRects(rects);
  WriteFramebufferPixel(0, 0, 1);
  WriteFramebufferPixel(17, 5, 1);  // the tile beside the first: one run
  WriteFramebufferPixel(639, 479, 1);
  WriteFramebufferPixel(100, 479, 1);
  ASSERT_TRUE(AnyTileDirty());
  ASSERT_EQ(TakeDirtyRects(rects), 3);
  EXPECT_EQ(rects[0].x, 0);
  EXPECT_EQ(rects[0].y, 0);
  EXPECT_EQ(rects[0].width, 32);
  EXPECT_EQ(rects[0].height, 16);
  EXPECT_EQ(rects[1].x, 96);
  EXPECT_EQ(rects[1].y, 464);
  EXPECT_EQ(rects[1].width, 16);
  EXPECT_EQ(rects[2].x, 624);
  EXPECT_EQ(rects[2].y, 464);
  EXPECT_FALSE(AnyTileDirty());
  EXPECT_EQ(TakeDirtyRects(rects), 0);

  MarkWholeScreenDirty();
  ASSERT_EQ(TakeDirtyRects(rects), kTileRows);
  EXPECT_EQ(rects[0].width, kScreenWidth);
}

}  // namespace
