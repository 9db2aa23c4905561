/*
 * Decodes a PNG with libpng's simplified API into packed RGB, then turns each pixel into one of 16
 * palette indices by exact colour match. Both conversions are all or nothing: an unreadable file
 * or a single foreign colour gives nullopt, not a partial picture. The LitPixels predicates read
 * the indexed picture and are what the text search calls for each pixel.
 */
#include "support/png_image.h"

#include <png.h>

namespace {

constexpr uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

}  // namespace

std::optional<RgbImage> ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
  // Set between the two read calls: the header has filled in the size by now, and the format
  // decides both what PNG_IMAGE_SIZE returns and how the pixels are converted.
  png.format = PNG_FORMAT_RGB;
  RgbImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

int PaletteIndexOf(uint8_t red, uint8_t green, uint8_t blue) {
  for (int i = 0; i < 16; ++i) {
    if (kPalette[i][0] == red && kPalette[i][1] == green && kPalette[i][2] == blue) return i;
  }
  return -1;
}

std::optional<IndexedImage> ToPaletteIndices(const RgbImage& image) {
  IndexedImage indexed{image.width, image.height, {}};
  indexed.index.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* rgb = image.At(x, y);
      const int index = PaletteIndexOf(rgb[0], rgb[1], rgb[2]);
      if (index < 0) return std::nullopt;
      indexed.index.push_back(static_cast<uint8_t>(index));
    }
  }
  return indexed;
}

std::function<bool(int x, int y)> LitPixels(const IndexedImage& image) {
  return [&image](int x, int y) {
    // The bounds tests come first because At indexes the vector unchecked.
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y) != 0;
  };
}

std::function<bool(int x, int y)> LitPixels(const IndexedImage& image, uint8_t colour) {
  return [&image, colour](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y) == colour;
  };
}
