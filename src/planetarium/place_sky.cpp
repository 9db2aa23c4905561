// The sky above the place: the horizon a circle, the zenith in the middle, north up and
// east to the left (a chart held overhead), the altitude growing inwards in equal steps.
// Since the whole sky turns, its ecliptic and its bodies are marks, laid anew each step.
#include <cmath>

#include "planetarium/body_marks.h"
#include "planetarium/place.h"
#include "planetarium/place_horizon.h"
#include "planetarium/sky_colours.h"
#include "planetarium/sky_pictures.h"
#include "screen/graphics.h"
#include "screen/palette.h"
#include "sim/body_table.h"
#include "sim/sim_settings.h"
#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"
#include "sky/view_from_earth.h"
#include "texts/catalogue.h"
#include "view/screen_layout.h"
#include "view/view_settings.h"

namespace {

constexpr int16_t kMiddleY = kSceneBottom / 2;
// The 90 degrees from zenith to horizon take 200 pixels, about 2.2 to a degree.
constexpr int16_t kHorizonRadius = 200;
constexpr Ext kDegree = kPi / 180;

struct SkyPoint {
  int16_t x = 0, y = 0;
};

// Altitude 90 falls on the middle, 45 at 100 pixels from it and 0 on the circle; a negative
// altitude lands outside. Azimuth counts from north through east, and subtracting the sine puts
// east on the left: azimuth 90 at altitude 0 is 200 pixels left of the middle.
SkyPoint PointOf(Real altitude, Real azimuth) {
  const Ext r = kHorizonRadius * (90 - Ext(altitude)) / 90;
  const Ext a = azimuth * kDegree;
  return {RoundToInt16Wrapped(kSceneCentreX - r * std::sin(a)),
          RoundToInt16Wrapped(kMiddleY - r * std::cos(a))};
}

// Hides the catalogue's Say within this namespace, hence the :: in front of the inner call.
void Say(int16_t x, int16_t y, TextName name) { DrawText(x, y, Cp437(::Say(name)).View()); }

// Draws the part that stays the same from step to step, straight to the screen rather than into
// the overlay. DrawPlaceSky calls it only while laidOut is false.
void LayOut() {
  SetSolidFill(0);
  FillBar(0, 0, kSceneRight, kSceneBottom);
  SetDrawColour(kDarkBlue);
  SetSolidFill(0);
  DrawFilledEllipse(kSceneCentreX, kMiddleY, kHorizonRadius, kHorizonRadius);
  SetDrawColour(kLightGrey);
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  Say(2, 2, TextName::kPlaceSkyTitle);
  // The missing real sky is reported before a missing place, since giving a place would not help
  // then.
  if (sim.skyDate.year == 0 || !place.given) {
    SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
    Say(kSceneCentreX, kMiddleY - 6,
        sim.skyDate.year == 0 ? TextName::kPlaceRealSkyOnly : TextName::kPlaceNone);
    Say(kSceneCentreX, kMiddleY + 6,
        sim.skyDate.year == 0 ? TextName::kPlaceRealSkyOnlyMore : TextName::kPlaceNoneMore);
  } else {
    SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Centre);
    const int16_t out = kHorizonRadius + 9;
    Say(kSceneCentreX, static_cast<int16_t>(kMiddleY - out), TextName::kCompassNorth);
    Say(kSceneCentreX, static_cast<int16_t>(kMiddleY + out), TextName::kCompassSouth);
    Say(static_cast<int16_t>(kSceneCentreX - out), kMiddleY, TextName::kCompassEast);
    Say(static_cast<int16_t>(kSceneCentreX + out), kMiddleY, TextName::kCompassWest);
  }
  SetTextAlign(HorizontalAlign::Left, VerticalAlign::Top);
  // The old marks are forgotten, not lifted: the picture beneath them has just been painted over,
  // and putting back the saved pixels would spoil the new one.
  skyPicture.marks.count = 0;
  skyPicture.laidOut = true;
}

// The ecliptic's points above the horizon, a dot every degree of longitude.
void LayEcliptic() {
  for (int16_t l = 0; l < 360; ++l) {
    // Each point has ecliptic latitude 0 and goes from ecliptic to equator to horizon, because the
    // horizon routine takes equatorial angles.
    const SkyAngles equator = AnglesOf(EquatorialOfEcliptic(DirectionOf({Real(l), 0})));
    const HorizonPoint above = HorizonOfDirection(equator.first, equator.second, GivenPlace());
    if (above.altitude < 0) continue;
    const SkyPoint p = PointOf(above.altitude, above.azimuth);
    LayOverlayPixel(skyPicture.marks, p.x, p.y, kDarkBlue);
  }
}

void LayBody(int16_t i, const SkyBodies& bodies, const HorizonPoint& sun) {
  const HorizonPoint above = HorizonOf(i, GivenPlace());
  // A body exactly on the horizon is still drawn, as in PlaceSkyBodyAt.
  if (above.altitude < 0) return;
  const SkyPoint p = PointOf(above.altitude, above.azimuth);
  const int16_t r = SkyMarkRadius(i, bodies);
  if (i == bodies.moon && bodies.sun != 0) {
    // The Sun's point serves only as a direction, so it may lie outside the circle: with the Sun
    // below the horizon the Moon's bright side still turns towards it.
    const SkyPoint s = PointOf(sun.altitude, sun.azimuth);
    LayPhaseDisc(skyPicture.marks, p.x, p.y, r, ViewFromEarth(i).litFraction, s.x - p.x, s.y - p.y);
  } else {
    LayDisc(skyPicture.marks, p.x, p.y, r, table.bodies[i].colour);
  }
  if (i == view.selectedBody) {
    // Three pixels more than the mark leave a gap: the Moon's disc of 4 gets a ring of 7.
    LayRing(skyPicture.marks, p.x, p.y, static_cast<int16_t>(r + 3), kWhite);
  }
}

}  // namespace

// Works out the positions anew with the same PointOf and the same horizon limit as LayBody; the
// two must stay alike, or a click would miss what is drawn. Gives 0 when no sky is shown or no
// mark is near enough.
int16_t PlaceSkyBodyAt(int16_t x, int16_t y) {
  if (sim.skyDate.year == 0 || !place.given) return 0;
  const SkyBodies bodies = FindSkyBodies();
  // Indices start at 1 as in the body table, hence the one extra element.
  int16_t markX[kMaxBodies + 1] = {};
  int16_t markY[kMaxBodies + 1] = {};
  bool shown[kMaxBodies + 1] = {};
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    const HorizonPoint above = HorizonOf(i, GivenPlace());
    const SkyPoint p = PointOf(above.altitude, above.azimuth);
    shown[i] = i != bodies.earth && above.altitude >= 0;
    markX[i] = p.x;
    markY[i] = p.y;
  }
  return NearestMark(x, y, markX, markY, shown, table.bodyCount, bodies);
}

// The order matters: the fixed picture first if needed, then the last step's marks lifted, then
// the new ones laid, the ecliptic before the bodies so that these come on top. The clipping is
// widened again at the end for whatever draws next.
void DrawPlaceSky() {
  ClipToSceneArea();
  if (!skyPicture.laidOut) LayOut();
  LiftOverlay(skyPicture.marks);
  if (sim.skyDate.year != 0 && place.given) {
    LayEcliptic();
    const SkyBodies bodies = FindSkyBodies();
    // Taken once for all bodies; LayBody uses it only for the Moon, and only when there is a Sun.
    const HorizonPoint sun = HorizonOf(bodies.sun, GivenPlace());
    for (int16_t i = 1; i <= table.bodyCount; ++i) LayBody(i, bodies, sun);
  }
  ClipToWholeScreen();
}
