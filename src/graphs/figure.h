#pragma once
// A graph as a list of what it is made of, in the scene area's pixels (x 0..430 from the
// left, y 0..479 from the top; fractions kept): lines, dots and rings, bars and texts,
// each in one of the 16 colours. The picture in the scene and the SVG file are both drawn
// from it, so that the two show the same graph. Built afresh for every drawing, in a buffer
// of fixed size: nothing allocates.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"
#include "screen/graphics.h"

constexpr int16_t kFigurePoints = 8192;
constexpr int16_t kFigureLines = 256;
constexpr int16_t kFigureMarks = 64;
constexpr int16_t kFigureBars = 128;
constexpr int16_t kFigureTexts = 128;

struct FigurePoint {
  Real x = 0, y = 0;
};

// A polyline through count points from first on.
struct FigureLine {
  int16_t first = 0, count = 0;
  uint8_t colour = 15;
};

// A measured point: a filled dot, or a ring for one measured apart (a moon about its planet).
// title names it with its figures, as the SVG's tooltip and for a reader of the file.
struct FigureMark {
  FigurePoint at;
  uint8_t colour = 15;
  bool ring = false;
  Text title;
};

// A bar from (x1, y1) to (x2, y2), both corners inside it.
struct FigureBar {
  Real x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t colour = 15;
  Text title;
};

// Code page 437 text in the 8 x 8 font, placed at (x, y) by its alignment.
struct FigureText {
  FigurePoint at;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  uint8_t colour = 15;
  Text text;
};

struct Figure {
  Text title;  // the graph's name, also the SVG's <title>
  FigurePoint points[kFigurePoints];
  int16_t pointCount = 0;
  FigureLine lines[kFigureLines];
  int16_t lineCount = 0;
  FigureMark marks[kFigureMarks];
  int16_t markCount = 0;
  FigureBar bars[kFigureBars];
  int16_t barCount = 0;
  FigureText texts[kFigureTexts];
  int16_t textCount = 0;
};

// The figure being built and drawn: one, reused (a scratch buffer, not program state).
extern Figure figure;

void ClearFigure();

// A polyline begins; AddLinePoint continues the last one begun. What does not fit in the
// buffer is left out.
void BeginFigureLine(uint8_t colour);
void AddLinePoint(Real x, Real y);
void AddFigureSegment(Real x1, Real y1, Real x2, Real y2, uint8_t colour);
void AddFigureMark(Real x, Real y, uint8_t colour, bool ring, const Text& title);
void AddFigureBar(Real x1, Real y1, Real x2, Real y2, uint8_t colour, const Text& title);
void AddFigureText(Real x, Real y, HorizontalAlign horizontal, VerticalAlign vertical,
                   uint8_t colour, const Text& text);
