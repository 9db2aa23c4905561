#pragma once
// The panels' metrics, taken from the screen at the start: the text cell every panel
// counts in, and the pattern of the object panel's picture.
#include <cstdint>

struct PanelMetrics {
  uint8_t charWidth = 0;        // width of one blank: the column unit of the panels
  uint8_t lineHeight = 0;       // text height plus 3: the row unit of the panels
  uint8_t fillPattern[8] = {};  // one-pixel checkerboard used by the object panel

  bool operator==(const PanelMetrics&) const = default;
};

extern PanelMetrics metrics;
