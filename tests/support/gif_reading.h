#pragma once
// An animated GIF as the tests see it, read by giflib (an independent reader): its screen,
// palette and comment, each image's place, delay and transparent index, and the picture its
// images leave, composed one over the other as a viewer shows them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GifFrame {
  int x = 0, y = 0, width = 0, height = 0;
  int delay = 0;         // hundredths of a second
  int transparent = -1;  // -1: none
  int disposal = 0;
};

struct ReadGif {
  int width = 0, height = 0;
  std::vector<uint8_t> palette;  // 3 bytes a colour
  std::string comment;           // the comments' bytes, one after the other
  std::vector<GifFrame> frames;
  std::vector<uint8_t> picture;  // palette indices after the last image, rows from the top
  std::vector<uint8_t> pictureAfterFirst;  // and after the first
  bool ended = false;                      // the file ends with its trailer
};

// Nothing when giflib cannot read the file's start; a file cut off after whole images
// gives those (ended false). The comments are those before the images.
std::optional<ReadGif> DecodeGif(std::string_view bytes);
