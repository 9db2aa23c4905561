// The strip of the sky along the ecliptic, as seen from the Earth's centre: longitude grows
// to the left, as on a chart of the southern sky held overhead, latitude upwards, both at
// the same scale. It centres on the selected body (the Sun when the Earth is selected) and
// moves on only when the body has gone a quarter of the width from the middle, so that
// the trails stay where they were drawn.
#include <algorithm>
#include <cmath>

#include "base/format_real.h"
#include "planetarium/body_marks.h"
#include "planetarium/earth_directions.h"
#include "planetarium/sky_colours.h"
#include "planetarium/sky_pictures.h"
#include "planetarium/sky_trails.h"
#include "planetarium/strip_constellations.h"
#include "planetarium/strip_frame.h"
#include "screen/graphics.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/scene_frame.h"
#include "sky/sky_bodies.h"
#include "sky/view_from_earth.h"
#include "texts/catalogue.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int16_t kMiddleY = kStripMiddleY;
constexpr Real kStartScale = 1.1e9;           // the scene's metres per pixel at the start
constexpr Real kStartDegreesPerPixel = 0.25;  // the strip's scale at the start

// Degrees per pixel for the scene's zoom: each "<" halves them as it halves the metres.
Real DegreesPerPixel() {
  const Ext degrees = Ext(kStartDegreesPerPixel) * frame.viewScale / kStartScale;
  if (!(degrees > 1e-4)) return 1e-4;
  return degrees < 1 ? Real(degrees) : 1;
}

// The body the strip centres on.
int16_t CentreBody() {
  const SkyBodies bodies = FindSkyBodies();
  return view.selectedBody != bodies.earth ? view.selectedBody : bodies.sun;
}

// The longitude ticks along the ecliptic: every 10 degrees a short one, every 30 a long
// one with its figure, as far as the scale leaves them apart.
void LongitudeScale() {
  const Real step = skyPicture.degreesPerPixel > 0.5 ? 30 : 10;
  SetDrawColour(kDarkBlue);
  DrawLine(0, kMiddleY, kSceneRight, kMiddleY);
  SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Top);
  for (Real l = 0; l < 360; l += step) {
    const Ext off = StripFromMiddle(l) / skyPicture.degreesPerPixel;
    if (std::fabs(off) > kSceneCentreX) continue;
    const int16_t x = StripX(l);
    const bool major = std::fmod(l, 30) == 0;
    SetDrawColour(kDarkBlue);
    DrawLine(x, static_cast<int16_t>(kMiddleY - (major ? 4 : 2)), x,
             static_cast<int16_t>(kMiddleY + (major ? 4 : 2)));
    if (!major) continue;
    SetDrawColour(kLightGrey);
    DrawText(x, static_cast<int16_t>(kMiddleY + 7), FormatReal(l, 0, 0).Append(Cp437("°")).View());
  }
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
}

void Captions() {
  SetDrawColour(kLightGrey);
  DrawText(2, 2, Cp437(Say(TextName::kStripTitle)).View());
  DrawText(2, static_cast<int16_t>(kSceneBottom - 9), Cp437(Say(TextName::kStripEast)).View());
  SetTextAlign(HorizontalAlign::Right, VerticalAlign::Top);
  DrawText(static_cast<int16_t>(kSceneRight - 2), static_cast<int16_t>(kSceneBottom - 9),
           Cp437(Say(TextName::kStripWest)).View());
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
}

void TrailPixel(int16_t i, int16_t n) {
  Real longitude = 0;
  Real latitude = 0;
  TrailPoint(i, n, longitude, latitude);
  if (std::fabs(StripFromMiddle(longitude) / skyPicture.degreesPerPixel) > kSceneCentreX + 1)
    return;
  SetPixel(StripX(longitude), StripY(latitude), table.bodies[i].colour);
}

void LayOut() {
  SetSolidFill(0);
  FillBar(0, 0, kSceneRight, kSceneBottom);
  DrawStripBoundaries();
  LongitudeScale();
  DrawStripConstellationNames();
  Captions();
  // In the order the steps drew them, oldest first and the bodies in table order at each
  // age, so that where two trails cross the later one shows, as it did.
  for (int16_t age = kTrailPoints - 1; age >= 0; --age) {
    for (int16_t i = 1; i <= table.bodyCount; ++i) {
      const int16_t count = skyTrails.trails[i].count;
      if (count > age) TrailPixel(i, static_cast<int16_t>(count - 1 - age));
    }
  }
  skyPicture.marks.count = 0;
  skyPicture.laidOut = true;
}

void LayBody(int16_t i, const SkyBodies& bodies, const EclipticDirection& sun) {
  const EclipticDirection seen = DirectionFromEarth(i, bodies.earth);
  if (!seen.seen) return;
  const int16_t x = StripX(seen.longitude);
  const int16_t y = StripY(seen.latitude);
  const int16_t r = SkyMarkRadius(i, bodies);
  if (i == bodies.moon && sun.seen) {
    // The lit side faces the Sun: to the left where the Sun's longitude is greater.
    const Real towardsX = Real(-std::remainder(Ext(sun.longitude) - seen.longitude, Ext(360)));
    const Real towardsY = Real(-(Ext(sun.latitude) - seen.latitude));
    LayPhaseDisc(skyPicture.marks, x, y, r, ViewFromEarth(i).litFraction, towardsX, towardsY);
  } else {
    LayDisc(skyPicture.marks, x, y, r, table.bodies[i].colour);
  }
  if (i == view.selectedBody) LayRing(skyPicture.marks, x, y, static_cast<int16_t>(r + 3), kWhite);
}

}  // namespace

int16_t StripBodyAt(int16_t x, int16_t y) {
  const SkyBodies bodies = FindSkyBodies();
  int16_t markX[kMaxBodies + 1] = {};
  int16_t markY[kMaxBodies + 1] = {};
  bool shown[kMaxBodies + 1] = {};
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    const EclipticDirection seen = DirectionFromEarth(i, bodies.earth);
    shown[i] = seen.seen && InStrip(seen.longitude, 0);
    markX[i] = StripX(seen.longitude);
    markY[i] = StripY(seen.latitude);
  }
  return NearestMark(x, y, markX, markY, shown, table.bodyCount, bodies);
}

void DrawSkyStrip() {
  ClipToSceneArea();
  const Real scale = DegreesPerPixel();
  const int16_t centreBody = CentreBody();
  const EclipticDirection centre = DirectionFromEarth(centreBody, FindSkyBodies().earth);
  if (scale != skyPicture.degreesPerPixel) skyPicture.laidOut = false;
  skyPicture.degreesPerPixel = scale;
  // Another body, or the body a quarter of the width from the middle: the strip centres on
  // it anew. Otherwise it stays, also when it is laid out again.
  const bool recentre =
      centre.seen && (centreBody != skyPicture.centredBody ||
                      std::fabs(StripFromMiddle(centre.longitude) / scale) > kSceneCentreX / 2);
  if (recentre) {
    skyPicture.centreLongitude = Real(std::round(centre.longitude));
    skyPicture.centredBody = centreBody;
    skyPicture.laidOut = false;
  }
  if (!skyPicture.laidOut) {
    LayOut();
  } else {
    LiftOverlay(skyPicture.marks);
    for (int16_t i = 1; i <= table.bodyCount; ++i) {
      if (skyTrails.trails[i].count > 0) {
        TrailPixel(i, static_cast<int16_t>(skyTrails.trails[i].count - 1));
      }
    }
  }
  const SkyBodies bodies = FindSkyBodies();
  const EclipticDirection sun = DirectionFromEarth(bodies.sun, bodies.earth);
  if (sun.seen && bodies.moon != 0) {
    // The Earth's shadow where the Moon crosses it, opposite the Sun: its umbra some 0.7
    // degrees across the Moon's path, where the Moon darkens in an eclipse.
    const int16_t r = static_cast<int16_t>(
        std::max<int32_t>(3, RoundToInt32Saturated(0.7 / skyPicture.degreesPerPixel)));
    LayRing(skyPicture.marks, StripX(sun.longitude + 180), StripY(-sun.latitude), r, kDarkRed);
  }
  for (int16_t i = 1; i <= table.bodyCount; ++i) LayBody(i, bodies, sun);
  ClipToWholeScreen();
}
