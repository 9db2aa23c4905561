#include "screen/look.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The contrast of a colour against black, as the web's accessibility rules work it out.
double ContrastOnBlack(const uint8_t* rgb) {
  const auto linear = [](uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance =
      0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
  return (luminance + 0.05) / 0.05;
}

TEST(Look, TheProjectorsColoursStandOutFromBlackWhereTheBuiltInOnesDoNot) {
  int dimBuiltIn = 0;
  for (int i = 1; i < 16; ++i) {
    EXPECT_GE(ContrastOnBlack(kProjectorPaletteRgb[i]), 3.0) << "colour " << i;
    if (ContrastOnBlack(kPaletteRgb[i]) < 3.0) ++dimBuiltIn;
  }
  EXPECT_EQ(dimBuiltIn, 3);  // the dark blue, red and grey (the first law's ellipse)
}

}  // namespace
