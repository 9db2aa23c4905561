#include "planetarium/strip_constellations.h"

#include <cmath>
#include <cstdint>

#include "base/text.h"
#include "planetarium/sky_colours.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/strip_frame.h"
#include "screen/graphics.h"
#include "sky/constellation_table.h"
#include "sky/constellations.h"
#include "sky/sky_angles.h"
#include "view/screen_layout.h"

namespace {

constexpr Real kSampleDegrees = 0.5;    // between two points of a boundary
constexpr Real kBandLatitude = 70;      // boundaries farther from the ecliptic are left out
constexpr int32_t kMostPoints = 40000;  // the boundaries' points, with room to spare

struct BoundarySample {
  float longitude;  // ecliptic of J2000, degrees
  float latitude;
  bool joined;  // a line runs from the point before to this one
};

struct BoundaryLines {
  bool made = false;
  int32_t count = 0;
  BoundarySample samples[kMostPoints];
};

BoundaryLines lines;  // worked out once: the same in every process

Vec3 Dot3(Vec3 a, Vec3 b, Vec3 c, Vec3 v) {
  return {Real(Ext(a.x) * v.x + Ext(a.y) * v.y + Ext(a.z) * v.z),
          Real(Ext(b.x) * v.x + Ext(b.y) * v.y + Ext(b.z) * v.z),
          Real(Ext(c.x) * v.x + Ext(c.y) * v.y + Ext(c.z) * v.z)};
}

// A B1875 direction in the J2000 ecliptic: the precession and the obliquity's turn are
// rotations, so their inverses are their transposes, whose rows are the turned axes.
struct B1875ToEcliptic {
  Vec3 px, py, pz;  // the J2000 equator's axes in B1875
  Vec3 ex, ey, ez;  // the J2000 ecliptic's axes in the J2000 equator's frame
  B1875ToEcliptic()
      : px(PrecessedFromJ2000({1, 0, 0}, kJulianDayB1875)),
        py(PrecessedFromJ2000({0, 1, 0}, kJulianDayB1875)),
        pz(PrecessedFromJ2000({0, 0, 1}, kJulianDayB1875)),
        ex(EquatorialOfEcliptic({1, 0, 0})),
        ey(EquatorialOfEcliptic({0, 1, 0})),
        ez(EquatorialOfEcliptic({0, 0, 1})) {}
  SkyAngles operator()(Real ra, Real dec) const {
    const Vec3 b1875 = DirectionOf({ra, dec});
    return AnglesOf(Dot3(ex, ey, ez, Dot3(px, py, pz, b1875)));
  }
};

Real Gap(Real to, Real from) { return Real(std::remainder(Ext(to) - from, Ext(360))); }

void Add(const SkyAngles& point, bool joined) {
  if (lines.count >= kMostPoints) return;
  const bool inBand = std::fabs(point.second) <= kBandLatitude;
  lines.samples[lines.count++] = {static_cast<float>(point.first), static_cast<float>(point.second),
                                  joined && inBand};
}

void MakeLines() {
  const B1875ToEcliptic turn;
  for (const BoundaryOutline& outline : kBoundaryOutlines) {
    for (int32_t i = 0; i < outline.count; ++i) {
      const BoundaryPoint& a = kBoundaryPoints[outline.first + i];
      const BoundaryPoint& b = kBoundaryPoints[outline.first + (i + 1) % outline.count];
      // Along a parallel the right ascension changes (the short way round), along a
      // meridian the declination.
      const Real raSpan = Gap(b.rightAscension, a.rightAscension);
      const Real decSpan = b.declination - a.declination;
      const Real degrees = std::fmax(std::fabs(raSpan), std::fabs(decSpan));
      const int32_t steps = std::max(1, RoundToInt32Saturated(std::ceil(degrees / kSampleDegrees)));
      Add(turn(a.rightAscension, a.declination), false);
      for (int32_t s = 1; s <= steps; ++s) {
        const Real t = Real(s) / steps;
        Add(turn(Real(a.rightAscension + raSpan * t), Real(a.declination + decSpan * t)), true);
      }
    }
  }
  lines.made = true;
}

}  // namespace

void DrawStripBoundaries() {
  if (!lines.made) MakeLines();
  SetDrawColour(kDarkGrey);
  for (int32_t i = 1; i < lines.count; ++i) {
    const BoundarySample& p = lines.samples[i - 1];
    const BoundarySample& q = lines.samples[i];
    if (!q.joined || std::fabs(Gap(q.longitude, p.longitude)) > 90) continue;
    if (!InStrip(p.longitude, 8) && !InStrip(q.longitude, 8)) continue;
    DrawLine(StripX(p.longitude), StripY(p.latitude), StripX(q.longitude), StripY(q.latitude));
  }
}

void DrawStripConstellationNames() {
  // The ecliptic's stretches, a sample a pixel (at most every tenth of a degree).
  const Real step = std::fmax(skyPicture.degreesPerPixel, 0.1);
  const Real first = skyPicture.centreLongitude + (kSceneCentreX + 1) * skyPicture.degreesPerPixel;
  const int32_t samples =
      RoundToInt32Saturated(2 * (kSceneCentreX + 1) * skyPicture.degreesPerPixel / step);
  SetDrawColour(kDarkCyan);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Top);
  int16_t runStart = 0;
  int16_t current = 0;
  for (int32_t s = 0; s <= samples + 1; ++s) {
    const Real longitude = first - s * step;  // from the left edge rightwards
    const int16_t c =
        s <= samples ? ConstellationOf(EquatorialOfEcliptic(DirectionOf({longitude, 0}))) : 0;
    const int16_t x = StripX(longitude);
    if (s == 0) {
      current = c;
      runStart = x;
      continue;
    }
    if (c == current) continue;
    const int16_t width = static_cast<int16_t>(x - runStart);
    if (current != 0) {
      const Text name = Cp437(ConstellationName(current));
      const Text shortName = Cp437(ConstellationAbbreviation(current));
      const Text& shown = MeasureTextWidth(name.View()) + 4 <= width ? name : shortName;
      if (MeasureTextWidth(shown.View()) + 4 <= width) {
        DrawText(static_cast<int16_t>(runStart + width / 2), kStripMiddleY + 20, shown.View());
      }
    }
    current = c;
    runStart = x;
  }
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
}
