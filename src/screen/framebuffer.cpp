/*
 * Keeps the picture and two records of changed tiles: TakeDirtyRects empties the marks for
 * presenting and carries them into a second record, which TakeChangedTiles reads for the
 * recording.
 */
#include "screen/framebuffer.h"

uint8_t framebuffer[kScreenHeight][kScreenWidth];
uint64_t dirtyTiles[kTileRows];

namespace {
uint64_t presentedTiles[kTileRows];  // marked and presented since TakeChangedTiles last ran
}  // namespace

int TakeDirtyRects(DirtyRect* out) {
  int count = 0;
  for (int row = 0; row < kTileRows; ++row) {
    uint64_t bits = dirtyTiles[row];
    dirtyTiles[row] = 0;
    // Kept before the mark is lost, so a recording taken after presenting still sees the tile.
    presentedTiles[row] |= bits;
    int column = 0;
    while (bits != 0) {
      while ((bits & 1) == 0) {
        bits >>= 1;
        ++column;
      }
      const int first = column;
      while ((bits & 1) != 0) {
        bits >>= 1;
        ++column;
      }
      // Bits 1 and 2 set in row 2 give first 1, column 3: x 16, y 32, 32 wide, 16 high.
      out[count++] = DirtyRect{
          static_cast<int16_t>(first * kTileSize), static_cast<int16_t>(row * kTileSize),
          static_cast<int16_t>((column - first) * kTileSize), static_cast<int16_t>(kTileSize)};
    }
  }
  return count;
}

void TakeChangedTiles(uint64_t* out) {
  for (int row = 0; row < kTileRows; ++row) {
    // dirtyTiles stays as it is, since presenting still needs those marks.
    out[row] = dirtyTiles[row] | presentedTiles[row];
    presentedTiles[row] = 0;
  }
}

void MarkWholeScreenDirty() {
  for (uint64_t& row : dirtyTiles) row = (uint64_t{1} << kTileColumns) - 1;
}

bool AnyTileDirty() {
  for (const uint64_t row : dirtyTiles) {
    if (row != 0) return true;
  }
  return false;
}
