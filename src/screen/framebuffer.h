#pragma once
// The 640 x 480 picture as palette indices, and the record of what changed since it was
// last presented. The screen is divided into 16 x 16 tiles; every pixel write marks its
// tile, and presenting sends only the marked tiles to the window.
#include <bit>
#include <cstdint>
#include <cstring>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTileSize = 16;
constexpr int kTileColumns = kScreenWidth / kTileSize;  // 40: fits one uint64_t per row
constexpr int kTileRows = kScreenHeight / kTileSize;    // 30

extern uint8_t framebuffer[kScreenHeight][kScreenWidth];  // palette index of every pixel
extern uint64_t dirtyTiles[kTileRows];                    // bit c: tile column c changed

// The one write into the picture; callers have clipped (x, y) to the screen already.
inline void WriteFramebufferPixel(int x, int y, uint8_t colour) {
  framebuffer[y][x] = colour;
  dirtyTiles[y / kTileSize] |= uint64_t{1} << (x / kTileSize);
}

// Eight pixels of a row as one 64-bit word, pixel k in byte k.
static_assert(std::endian::native == std::endian::little);

// Byte k of kPixelMasks.masks[bits] is 0xff where bit 7 - k of bits is set: the pixels a
// row of a glyph or of a fill pattern sets, its bit 7 the leftmost.
struct PixelMasks {
  uint64_t masks[256];
};
constexpr PixelMasks MakePixelMasks() {
  PixelMasks made{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int k = 0; k < 8; ++k) {
      if (bits & (0x80 >> k)) made.masks[bits] |= uint64_t{0xff} << (8 * k);
    }
  }
  return made;
}
inline constexpr PixelMasks kPixelMasks = MakePixelMasks();

// Eight pixels of one colour.
inline uint64_t PixelsOfColour(uint8_t colour) { return colour * uint64_t{0x0101010101010101}; }

// The eight pixels from at: those of mask take pixels', the rest keep theirs.
inline void BlendPixels(uint8_t* at, uint64_t pixels, uint64_t mask) {
  uint64_t kept;
  std::memcpy(&kept, at, sizeof kept);
  kept = (kept & ~mask) | (pixels & mask);
  std::memcpy(at, &kept, sizeof kept);
}

// Marks the tiles of row y that columns x1..x2 (x1 <= x2) lie in.
inline void MarkTilesOfRun(int x1, int x2, int y) {
  const int first = x1 / kTileSize;
  const int last = x2 / kTileSize;
  dirtyTiles[y / kTileSize] |= ((uint64_t{2} << last) - 1) & ~((uint64_t{1} << first) - 1);
}

// A run of one row, x1 to x2 included, already clipped, pixel x taking byte x % 8 of
// pixels (one colour repeated, or a pattern's row fixed to the screen), a word at a
// time: every word the run touches lies in the row (640 is a multiple of 8), and its
// pixels outside the run keep theirs. One tile mark.
inline void WriteFramebufferRun(int x1, int x2, int y, uint64_t pixels) {
  uint8_t* row = framebuffer[y];
  const int firstWord = x1 / 8, lastWord = x2 / 8;
  const uint64_t fromFirst = ~uint64_t{0} << (8 * (x1 % 8));
  const uint64_t toLast = ~uint64_t{0} >> (8 * (7 - x2 % 8));
  if (firstWord == lastWord) {
    BlendPixels(row + 8 * firstWord, pixels, fromFirst & toLast);
  } else {
    BlendPixels(row + 8 * firstWord, pixels, fromFirst);
    for (int word = firstWord + 1; word < lastWord; ++word) {
      std::memcpy(row + 8 * word, &pixels, sizeof pixels);
    }
    BlendPixels(row + 8 * lastWord, pixels, toLast);
  }
  MarkTilesOfRun(x1, x2, y);
}

// A run of one colour, x1 to x2 included, already clipped: one fill and one tile mark.
inline void WriteFramebufferSpan(int x1, int x2, int y, uint8_t colour) {
  uint8_t* row = framebuffer[y];
  for (int x = x1; x <= x2; ++x) row[x] = colour;
  MarkTilesOfRun(x1, x2, y);
}

struct DirtyRect {
  int16_t x, y, width, height;  // in framebuffer pixels
};

// The marked tiles as rectangles (runs of tiles along each tile row), and clears the
// marks. out must hold kTileRows * kTileColumns rectangles in the worst case; the
// number written is returned.
int TakeDirtyRects(DirtyRect* out);

// The tiles changed since the last call (marked now, or marked and presented since), for a
// recording of the picture, which keeps its own time apart from presenting's; clears the
// record of those presented. out holds kTileRows rows.
void TakeChangedTiles(uint64_t* out);

void MarkWholeScreenDirty();
bool AnyTileDirty();
