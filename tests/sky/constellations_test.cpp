#include "sky/constellations.h"

#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sky/sky_angles.h"
#include "texts/catalogue.h"

namespace {

// The angle from a J2000 point to the nearest point where the constellation changes,
// found by stepping outwards in eight directions; 1 when none within a degree.
double BoundaryDistance(double ra, double dec) {
  const int16_t c = ConstellationOf(DirectionOf({ra, dec}));
  for (double r = 0.002; r < 1; r += 0.002) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * 3.14159265358979 / 4;
      const double dr = r * std::cos(a) / std::max(0.01, std::cos(dec * 3.14159265358979 / 180));
      if (ConstellationOf(DirectionOf({ra + dr, dec + r * std::sin(a)})) != c) return r;
    }
  }
  return 1;
}

// Every direction of a few thousand across the sky lies in the same constellation as in
// libnova's own table of the boundaries (Roman's, of 1987), but for those within 0.01° of
// a boundary.
TEST(Constellations, AgreeWithAnIndependentTableAcrossTheSky) {
  int compared = 0, nearBoundary = 0;
  for (int i = 0; i < 4000; ++i) {
    // Evenly over the sphere: a spiral turning by the golden angle.
    const double ra = std::fmod(i * 137.50776405, 360);
    const double dec = std::asin(2 * (i + 0.5) / 4000 - 1) * 180 / 3.14159265358979;
    // libnova's lookup takes B1875 angles; its own precession carries them there.
    ln_equ_posn j2000{ra, dec}, where{};
    ln_get_equ_prec2(&j2000, JD2000, kJulianDayB1875, &where);
    const std::string theirs = ln_get_constellation(&where);
    const int16_t ours = ConstellationOf(DirectionOf({ra, dec}));
    ASSERT_GE(ours, 1) << ra << " " << dec;
    if (theirs == ConstellationAbbreviation(ours)) {
      ++compared;
      continue;
    }
    ++nearBoundary;
    EXPECT_LT(BoundaryDistance(ra, dec), 0.01)
        << "RA " << ra << " Dec " << dec << ": ours " << ConstellationAbbreviation(ours)
        << ", libnova's " << theirs;
  }
  EXPECT_GT(compared, 3900);
  std::printf("constellations: %d of 4000 directions as libnova's, %d within 0.01° of a boundary\n",
              compared, nearBoundary);
}

TEST(Constellations, KnowTheirNamesInEveryLanguage) {
  EXPECT_EQ(ConstellationAbbreviation(60), "Ori");
  EXPECT_EQ(ConstellationLatinName(60), "Orion");
  EXPECT_EQ(ConstellationAbbreviation(84), "UMi");
  EXPECT_EQ(ConstellationLatinName(84), "Ursa Minor");
  EXPECT_EQ(ConstellationAbbreviation(0), "");
  EXPECT_EQ(ConstellationName(89), "");
  texts.language = Language::kGerman;
  EXPECT_EQ(ConstellationName(83), "Großer Bär");
  texts.language = Language::kEnglish;
  EXPECT_EQ(ConstellationName(83), "Ursa Major");
  texts.language = Language::kGerman;
}

// The poles, the first point of Aries' meridian and the points of NaN.
TEST(Constellations, HoldThePolesAndTheFirstMeridianAndRefuseNoNumber) {
  EXPECT_EQ(ConstellationAbbreviation(ConstellationOf({0, 0, 1})), "UMi");
  EXPECT_EQ(ConstellationAbbreviation(ConstellationOf({0, 0, -1})), "Oct");
  EXPECT_EQ(ConstellationAbbreviation(ConstellationOf({1, 0, 0})), "Psc");
  EXPECT_EQ(ConstellationAbbreviation(ConstellationAtB1875(0, 89.999)), "UMi");
  EXPECT_EQ(ConstellationAbbreviation(ConstellationAtB1875(359.9999, -89.999)), "Oct");
  EXPECT_EQ(ConstellationAtB1875(std::nan(""), 0), 0);
}

}  // namespace
