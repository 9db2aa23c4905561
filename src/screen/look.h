#pragma once
// How the picture's colours look: the built-in palette, or the projector's, in which every
// colour stands out from the black at 3 : 1 or more (the dark blue, red and grey of the
// built-in one do not: a lit classroom's projector loses them). The framebuffer keeps its
// palette indices either way; the backends and the screenshots show them through
// ShownColour.
#include <cstdint>

#include "screen/palette.h"

struct LookState {
  bool projector = false;  // the word projector, the page's switch

  bool operator==(const LookState&) const = default;
};
extern LookState look;

// The projector's palette: the built-in one with its three darkest colours lit up.
constexpr uint8_t kProjectorPaletteRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x66, 0xFF}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xEE, 0x22, 0x22}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x77, 0x77, 0x77}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Red, green and blue of a palette index in the present look.
inline const uint8_t* ShownColour(uint8_t index) {
  return (look.projector ? kProjectorPaletteRgb : kPaletteRgb)[index & 15];
}
