#include "sky/constellations.h"

#include <cmath>

#include "sky/constellation_table.h"
#include "sky/sky_angles.h"
#include "texts/catalogue.h"

namespace {

// a - b in degrees of right ascension, the short way round: -180 <= . < 180.
Real RightAscensionGap(Real a, Real b) {
  Ext gap = std::fmod(Ext(a) - b, 360);
  if (gap < -180) gap += 360;
  if (gap >= 180) gap -= 360;
  return Real(gap);
}

// Whether the outline holds the point: the meridian from the point up to the north pole
// crosses the outline an odd number of times, or an even number when the outline holds the
// north pole itself. Each edge spans its right ascensions half-open, so that a corner the
// meridian passes through counts once.
bool OutlineHolds(const BoundaryOutline& outline, Real ra, Real dec) {
  bool odd = false;
  for (int32_t i = 0; i < outline.count; ++i) {
    const BoundaryPoint& a = kBoundaryPoints[outline.first + i];
    const BoundaryPoint& b = kBoundaryPoints[outline.first + (i + 1) % outline.count];
    const Real span = RightAscensionGap(b.rightAscension, a.rightAscension);
    const Real along = RightAscensionGap(ra, a.rightAscension);
    const bool within = span > 0 ? along >= 0 && along < span : along >= span && along < 0;
    if (!within) continue;
    const Real crossing = Real(a.declination + Ext(b.declination - a.declination) * along / span);
    if (crossing > dec) odd = !odd;
  }
  return odd != (outline.pole == PoleHeld::kNorthPole);
}

bool IsConstellation(int16_t c) { return c >= 1 && c <= kConstellationCount; }

}  // namespace

int16_t ConstellationAtB1875(Real rightAscension, Real declination) {
  if (!std::isfinite(rightAscension) || !std::isfinite(declination)) return 0;
  for (const BoundaryOutline& outline : kBoundaryOutlines) {
    if (OutlineHolds(outline, rightAscension, declination)) return outline.constellation;
  }
  return 0;
}

int16_t ConstellationOf(Vec3 equatorialJ2000) {
  const SkyAngles b1875 = AnglesOf(PrecessedFromJ2000(equatorialJ2000, kJulianDayB1875));
  return ConstellationAtB1875(b1875.first, b1875.second);
}

std::string_view ConstellationAbbreviation(int16_t c) {
  return IsConstellation(c) ? kConstellationNames[c - 1].abbreviation : "";
}

std::string_view ConstellationLatinName(int16_t c) {
  return IsConstellation(c) ? kConstellationNames[c - 1].latin : "";
}

static_assert(static_cast<uint16_t>(TextName::kConstellationVul) -
                      static_cast<uint16_t>(TextName::kConstellationAnd) ==
                  kConstellationCount - 1,
              "the constellations' texts in the table's order");

std::string_view ConstellationName(int16_t c) {
  if (!IsConstellation(c)) return "";
  const auto first = static_cast<uint16_t>(TextName::kConstellationAnd);
  return Say(static_cast<TextName>(first + c - 1));
}
