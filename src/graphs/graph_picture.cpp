/*
 * Draws the shared figure into the framebuffer and keeps the number of changed tiles small.
 * DrawGraphPicture saves the scene area's pixels and tile marks, rebuilds and redraws the whole
 * graph, then compares tile by tile and gives unchanged tiles their earlier marks back.
 */
#include "graphs/graph_picture.h"

#include <cstring>

#include "base/real.h"
#include "graphs/figure.h"
#include "graphs/graph_figures.h"
#include "screen/framebuffer.h"
#include "screen/graphics.h"
#include "screen/program_mode.h"
#include "view/screen_layout.h"

namespace {

// Rounded up, since kSceneRight is itself a column of the area: a tile only partly inside it is
// saved and compared whole.
constexpr int kAreaTileColumns = (kSceneRight + kTileSize) / kTileSize;  // the tiles it touches
constexpr int kAreaWidth = kAreaTileColumns * kTileSize;

// The scene area's tiles as they were before the drawing, and their marks: a tile the
// drawing left as it was keeps the mark it had, so the window gets only what changed.
// Scratch, not program state.
uint8_t before[kScreenHeight][kAreaWidth];
uint64_t marksBefore[kTileRows];

int16_t Pixel(Real value) { return RoundToInt16Wrapped(value); }

// Compares the tile's pixels row by row with the saved copy, so it holds only after
// DrawGraphPicture has filled before.
bool TileUnchanged(int row, int column) {
  for (int y = row * kTileSize; y < (row + 1) * kTileSize; ++y) {
    if (std::memcmp(&before[y][column * kTileSize], &framebuffer[y][column * kTileSize],
                    kTileSize) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

void DrawFigure() {
  ClipToSceneArea();
  // The order of the loops is the order of the layers: bars lie at the bottom, then lines, marks
  // and texts on top.
  for (int16_t k = 0; k < figure.barCount; ++k) {
    const FigureBar& bar = figure.bars[k];
    SetSolidFill(bar.colour);
    FillBar(Pixel(bar.x1), Pixel(bar.y1), Pixel(bar.x2), Pixel(bar.y2));
  }
  for (int16_t k = 0; k < figure.lineCount; ++k) {
    const FigureLine& line = figure.lines[k];
    SetDrawColour(line.colour);
    // Starts at the second point, so a line of one point draws nothing.
    for (int16_t i = 1; i < line.count; ++i) {
      const FigurePoint& a = figure.points[line.first + i - 1];
      const FigurePoint& b = figure.points[line.first + i];
      DrawLine(Pixel(a.x), Pixel(a.y), Pixel(b.x), Pixel(b.y));
    }
  }
  for (int16_t k = 0; k < figure.markCount; ++k) {
    const FigureMark& mark = figure.marks[k];
    SetDrawColour(mark.colour);
    // A ring is filled with colour 0, which hides the line running beneath it.
    SetSolidFill(mark.ring ? 0 : mark.colour);
    DrawFilledEllipse(Pixel(mark.at.x), Pixel(mark.at.y), 3, 3);
  }
  for (int16_t k = 0; k < figure.textCount; ++k) {
    const FigureText& text = figure.texts[k];
    SetDrawColour(text.colour);
    SetTextAlign(text.horizontal, text.vertical);
    DrawText(Pixel(text.at.x), Pixel(text.at.y), text.text);
  }
  // Alignment and clipping are shared drawing state, put back for whatever is drawn next.
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  ClipToWholeScreen();
}

void DrawGraphPicture() {
  if (!SceneShowsGraph()) return;
  // Both copies must be taken before the area is cleared, or there would be nothing earlier to
  // compare with.
  for (int y = 0; y < kScreenHeight; ++y) std::memcpy(before[y], framebuffer[y], kAreaWidth);
  std::memcpy(marksBefore, dirtyTiles, sizeof marksBefore);

  BuildFigureOf(mode.scene);
  SetSolidFill(0);
  FillBar(0, 0, kSceneRight, kSceneBottom);
  DrawFigure();

  for (int row = 0; row < kTileRows; ++row) {
    for (int column = 0; column < kAreaTileColumns; ++column) {
      const uint64_t bit = uint64_t{1} << column;
      if (TileUnchanged(row, column))
        dirtyTiles[row] = (dirtyTiles[row] & ~bit) | (marksBefore[row] & bit);
    }
  }
}
