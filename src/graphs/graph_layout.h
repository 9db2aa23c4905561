#pragma once
// Where a graph's parts lie in the scene's place (x 0..430, y 0..479): the title on top,
// then one plot or a stack of plots, each with room for its numbers on the left and its
// axis's name below, and the lines of notes at the bottom.
#include <cstdint>

#include "base/text.h"
#include "graphs/plot_axes.h"

constexpr Real kGraphLeft = 64;    // the frames' left edge: seven cells of numbers before it
constexpr Real kGraphRight = 420;  // and their right edge
constexpr Real kGraphTitleY = 4;
constexpr Real kGraphTopY = 40;     // the first frame's top
constexpr Real kGraphNotesY = 440;  // the first line of notes
constexpr Real kGraphLineHeight = 10;

// Frame k (from 0) of a stack of count, between kGraphTopY and the notes.
PlotBox StackedBox(int16_t k, int16_t count);

// The title in white across the top, centred.
void AddGraphTitle(const Text& title);

// Note line k (from 0) at the bottom, in colour.
void AddGraphNote(int16_t k, const Text& text, uint8_t colour);
