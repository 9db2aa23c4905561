#pragma once
// Screenshots as the tests see them: a PNG read into RGB, and its colours mapped back to
// the 16 palette indices.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows from the top

  const uint8_t* At(int x, int y) const {
    return &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
  }
};

// Nothing when the file is missing, incomplete or no PNG.
std::optional<RgbImage> ReadPng(const std::string& path);

// The palette index of a colour, or -1 when it is none of the 16.
int PaletteIndexOf(uint8_t red, uint8_t green, uint8_t blue);

// Palette indices of every pixel; nothing when any pixel is not a palette colour.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;

  uint8_t At(int x, int y) const { return index[static_cast<std::size_t>(y) * width + x]; }
};
std::optional<IndexedImage> ToPaletteIndices(const RgbImage& image);

// For reading text: a pixel is lit when it is not black (or, with a colour, when it has
// that colour). Outside the image nothing is lit. The image must outlive the function.
std::function<bool(int x, int y)> LitPixels(const IndexedImage& image);
std::function<bool(int x, int y)> LitPixels(const IndexedImage& image, uint8_t colour);
