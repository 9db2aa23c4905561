#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "screen/framebuffer.h"
#include "screen/look.h"
#include "screen/palette.h"
#include "support/png_image.h"

namespace {

class PngWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array is needed because mkdtemp replaces the X characters in place with the name
    // it created.
    char pattern[] = "/tmp/umlaufwerk-png-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Every pixel its own colour pattern, so that a shifted or mirrored region shows.
    for (int y = 0; y < kScreenHeight; ++y) {
      // One step right changes the colour by 1 and one step down by 3, modulo 16. Pixel (600, 470)
      // has colour 2010 & 15 = 10, while the pixel below it has 13.
      for (int x = 0; x < kScreenWidth; ++x) framebuffer[y][x] = (x + 3 * y) & 15;
    }
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string folder_;
};

TEST_F(PngWriter, RegionIsEnlargedByPixelReplication) {
  const std::string path = folder_ + "/icon.png";
  // The region touches the screen's right and bottom edges exactly, 600 + 40 = 640 and 470 + 10 =
  // 480, so the last valid column and row are covered.
  ASSERT_TRUE(WriteFramebufferRegionPng(path, 600, 470, 40, 10, 3));
  const std::optional<RgbImage> image = ReadPng(path);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 120);
  ASSERT_EQ(image->height, 30);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      // Integer division maps each 3 x 3 block back to its source pixel: output (119, 29) comes
      // from framebuffer column 639, row 479.
      const uint8_t* want = kPaletteRgb[framebuffer[470 + y / 3][600 + x / 3]];
      const uint8_t* got = image->At(x, y);
      ASSERT_TRUE(got[0] == want[0] && got[1] == want[1] && got[2] == want[2]) << x << "," << y;
    }
  }
}

TEST_F(PngWriter, ShowsTheProjectorsColoursInItsLook) {
  const std::string path = folder_ + "/projector.png";
  look.projector = true;
  const bool written = WriteFramebufferRegionPng(path, 0, 0, 16, 1, 1);
  look.projector = false;
  ASSERT_TRUE(written);
  const std::optional<RgbImage> image = ReadPng(path);
  ASSERT_TRUE(image);
  for (int x = 0; x < 16; ++x) {
    const uint8_t* want = kProjectorPaletteRgb[framebuffer[0][x]];
    const uint8_t* got = image->At(x, 0);
    EXPECT_TRUE(got[0] == want[0] && got[1] == want[1] && got[2] == want[2]) << x;
  }
}

TEST_F(PngWriter, RefusesRegionsOffTheScreenOverwritingAndHugePictures) {
  const std::string path = folder_ + "/out.png";
  EXPECT_FALSE(WriteFramebufferRegionPng(path, -1, 0, 10, 10, 1));
  // One pixel too far: 631 + 10 = 641. The next case does the same vertically with 481.
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 631, 0, 10, 10, 1));
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 0, 471, 10, 10, 1));
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 0, 0, 0, 10, 1));
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 0, 0, 10, 10, 0));
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 0, 0, 640, 10, 7));  // 4480 pixels wide
  EXPECT_FALSE(std::filesystem::exists(path));

  ASSERT_TRUE(WriteFramebufferRegionPng(path, 0, 0, 640, 480, 1));
  const auto size = std::filesystem::file_size(path);
  // This region is valid, so only the existing file can be the reason for refusing it.
  EXPECT_FALSE(WriteFramebufferRegionPng(path, 0, 0, 8, 8, 1));
  EXPECT_EQ(std::filesystem::file_size(path), size);  // the first picture stays
}

}  // namespace
