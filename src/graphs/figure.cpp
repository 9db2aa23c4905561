/*
 * Fills the one shared figure: each call appends to a fixed array and raises its count, and an
 * entry that finds its array full is dropped silently. Points of all lines lie in one common
 * array, so a line must be finished before the next begins.
 */
#include "graphs/figure.h"

Figure figure;

// Only the title and the counts are reset; old entries stay in the arrays, unread, until
// overwritten.
void ClearFigure() {
  figure.title = Text{};
  figure.pointCount = 0;
  figure.lineCount = 0;
  figure.markCount = 0;
  figure.barCount = 0;
  figure.textCount = 0;
}

void BeginFigureLine(uint8_t colour) {
  if (figure.lineCount >= kFigureLines) return;
  figure.lines[figure.lineCount++] = {.first = figure.pointCount, .count = 0, .colour = colour};
}

void AddLinePoint(Real x, Real y) {
  if (figure.lineCount == 0 || figure.pointCount >= kFigurePoints) return;
  FigureLine& line = figure.lines[figure.lineCount - 1];
  if (line.first + line.count != figure.pointCount) return;  // another line began meanwhile
  figure.points[figure.pointCount++] = {x, y};
  ++line.count;
}

void AddFigureSegment(Real x1, Real y1, Real x2, Real y2, uint8_t colour) {
  // Both points must fit before the line begins: with 8191 of 8192 points taken, the segment would
  // otherwise be left with a single point.
  if (figure.lineCount >= kFigureLines || figure.pointCount > kFigurePoints - 2) return;
  BeginFigureLine(colour);
  AddLinePoint(x1, y1);
  AddLinePoint(x2, y2);
}

void AddFigureMark(Real x, Real y, uint8_t colour, bool ring, const Text& title) {
  if (figure.markCount >= kFigureMarks) return;
  figure.marks[figure.markCount++] = {.at = {x, y}, .colour = colour, .ring = ring, .title = title};
}

void AddFigureBar(Real x1, Real y1, Real x2, Real y2, uint8_t colour, const Text& title) {
  if (figure.barCount >= kFigureBars) return;
  figure.bars[figure.barCount++] = {
      .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour, .title = title};
}

void AddFigureText(Real x, Real y, HorizontalAlign horizontal, VerticalAlign vertical,
                   uint8_t colour, const Text& text) {
  if (figure.textCount >= kFigureTexts) return;
  figure.texts[figure.textCount++] = {
      .at = {x, y}, .horizontal = horizontal, .vertical = vertical, .colour = colour, .text = text};
}
