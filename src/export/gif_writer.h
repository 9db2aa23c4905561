#pragma once
// The bytes of an animated GIF (version 89a), written into a buffer the caller owns: the
// start with the 16 colours as the palette, a comment, the images one at a time, the end.
#include <cstddef>
#include <cstdint>
#include <string_view>

// The palette is the program's 16 colours: pixels are palette indices 0..15.
constexpr int kGifColourBits = 4;

// A buffer the pieces are appended to; full once a piece did not fit, and then the length
// is no longer meaningful.
struct GifBytes {
  uint8_t* bytes = nullptr;
  std::size_t capacity = 0;
  std::size_t length = 0;
  bool full = false;

  void Put(uint8_t byte) {
    if (length < capacity) {
      bytes[length++] = byte;
    } else {
      full = true;
    }
  }
  void PutWord(int value) {  // little-endian 16 bits
    Put(static_cast<uint8_t>(value & 0xFF));
    Put(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  std::string_view Written() const { return {reinterpret_cast<const char*>(bytes), length}; }
};

// The header, the screen of width x height with the palette, and the extension that
// makes viewers play the animation again and again.
void PutGifStart(GifBytes& out, int width, int height);

// A comment extension with text (ASCII), in blocks of at most 255 bytes.
void PutGifComment(GifBytes& out, std::string_view text);

// An image at (x, y) of the screen: its pixels row by row, stride bytes apart. It stays
// on the screen when the next comes; delay in hundredths of a second. transparent, if 0..15,
// is the palette index that leaves the screen's pixel as it was; -1: every pixel counts.
struct GifImage {
  int x = 0, y = 0, width = 0, height = 0;
  const uint8_t* pixels = nullptr;
  int stride = 0;
  int delay = 0;
  int transparent = -1;
};
void PutGifImage(GifBytes& out, const GifImage& image);

// The trailer: the file ends here.
void PutGifEnd(GifBytes& out);
