#pragma once
// The 640 x 480 picture as palette indices, and the record of what changed since it was
// last presented. The screen is divided into 16 x 16 tiles; every pixel write marks its
// tile, and presenting sends only the marked tiles to the window.
#include <cstdint>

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

// A run of one row, x1 to x2 included, already clipped: one fill and one tile mark.
inline void WriteFramebufferSpan(int x1, int x2, int y, uint8_t colour) {
  uint8_t* row = framebuffer[y];
  for (int x = x1; x <= x2; ++x) row[x] = colour;
  const int first = x1 / kTileSize;
  const int last = x2 / kTileSize;
  dirtyTiles[y / kTileSize] |= ((uint64_t{2} << last) - 1) & ~((uint64_t{1} << first) - 1);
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
