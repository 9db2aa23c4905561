#pragma once
// Each graph built as a figure (graphs/figure.h) from the measurements the program's pages
// show: the periods table, the swept-area test's slices, the samples of graph_state.h.
#include <cstdint>

#include "base/real.h"
#include "screen/program_mode.h"

// The figure of the graph the scene's place shows now; an empty figure for the bodies.
void BuildFigureOf(ScenePicture picture);

void BuildThirdLawFigure();
void BuildSecondLawFigure();
void BuildOverTimeFigure();
void BuildFromEarthFigure();
void BuildHonestyFigure();

// The fit of the third law over the bodies that go round the heaviest one: the slope of
// log T over log a (3/2 by the law) and the mean of T²/a³ (years²/AE³); count the bodies
// that went into it (the slope needs two).
struct ThirdLawFit {
  int16_t count = 0;
  Real slope = 0;
  Real ratio = 0;
};
ThirdLawFit FitThirdLaw();

// The swept-area test's complete slices: their number, smallest, largest and mean area
// (m²) and the spread (largest - smallest) / mean in per cent.
struct SliceSpread {
  int16_t count = 0;
  Real smallest = 0, largest = 0, mean = 0, percent = 0;
};
SliceSpread SpreadOfSlices();
