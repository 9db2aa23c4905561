#pragma once
// A plot's frame in a figure: a box in the scene's pixels, the range of values along each
// axis, the mapping from values to pixels, and the axes drawn with ticks at round steps
// (1, 2 or 5 times a power of ten), their numbers and the quantities' names.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"

struct PlotRange {
  Real low = 0, high = 1;
};

struct PlotBox {
  Real left = 0, top = 0, right = 1, bottom = 1;  // pixels: the frame's edges
  PlotRange x, y;                                 // the values at the edges
  bool logX = false, logY = false;  // the ticks are powers of ten, the values their logs
  bool wrapDegrees = false;         // y is an angle: its numbers within 0..360
};

// The range that holds every value from low to high with a little room, widened to round
// ticks; a range of no width (or none at all: NaN) is widened about its value.
PlotRange RoundRange(Real low, Real high);

// The pixel of a value along each axis.
Real PlotX(const PlotBox& box, Real x);
Real PlotY(const PlotBox& box, Real y);

// The frame, the ticks with their numbers in grey, and the names of the quantities:
// xName below the axis, yName above the frame's left edge.
void AddPlotAxes(const PlotBox& box, const Text& xName, const Text& yName);

// A value as a tick's number: as few decimals as the step needs, in the power form where
// the magnitude is too large or too small for the cells.
Text TickText(Real value, Real step);
