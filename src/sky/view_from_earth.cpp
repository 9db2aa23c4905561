/*
 * Builds the view of one body from the Earth's centre out of the live body table. The direction,
 * the angles and the elongation come from the place where the light left the body, while the
 * distance and the phase come from the places now. Any early return hands back the default view
 * with seen false, which callers must test before they use the rest.
 */
#include "sky/view_from_earth.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/ecliptic_frame.h"
#include "sim/sim_settings.h"
#include "sky/constellations.h"
#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"

namespace {

Vec3 Minus(Vec3 a, Vec3 b) {
  return {Real(Ext(a.x) - b.x), Real(Ext(a.y) - b.y), Real(Ext(a.z) - b.z)};
}
Vec3 Along(Vec3 p, Vec3 v, Real seconds) {
  return {Real(p.x + Ext(v.x) * seconds), Real(p.y + Ext(v.y) * seconds),
          Real(p.z + Ext(v.z) * seconds)};
}
Ext Length(Vec3 v) { return std::sqrt(Ext(v.x) * v.x + Ext(v.y) * v.y + Ext(v.z) * v.z); }

// Where the light seen at the Earth now left the body: its place the light's travel time
// ago, the motion taken as straight over those minutes (hours for Neptune: its path
// bends by far less than a kilometre in them).
Vec3 EmittedFrom(const Body& body, Vec3 earth) {
  Real lightTime = 0;
  Vec3 place = body.position;
  // The first pass measures the path to the body's present place, the later ones to the corrected
  // place. Each pass cuts the error by about speed / c: at 30 km/s, ten thousandfold.
  for (int pass = 0; pass < 3; ++pass) {
    lightTime = Real(Length(Minus(place, earth)) / kSpeedOfLight);
    // Starts again from the present position each time, so the corrections do not add up.
    place = Along(body.position, body.velocity, -lightTime);
  }
  return place;
}

// The Sun-body-Earth angle, degrees, for the three places.
Real PhaseAngle(Vec3 sun, Vec3 body, Vec3 earth) {
  return AngleBetween(Minus(sun, body), Minus(earth, body));
}

PhaseName NameOfPhase(Real lit, bool waxing) {
  if (lit < 0.02) return PhaseName::kNew;
  if (lit > 0.98) return PhaseName::kFull;
  // Tested before the split at 0.5, so that 0.48 is a quarter and not a crescent; 0.3 and growing
  // falls through to the waxing crescent.
  if (lit >= 0.45 && lit <= 0.55)
    return waxing ? PhaseName::kFirstQuarter : PhaseName::kLastQuarter;
  if (lit < 0.5) return waxing ? PhaseName::kWaxingCrescent : PhaseName::kWaningCrescent;
  return waxing ? PhaseName::kWaxingGibbous : PhaseName::kWaningGibbous;
}

}  // namespace

TextName PhaseText(PhaseName phase) {
  // Needs the texts' names to run in PhaseName's order without a gap. The assertion below compares
  // only the first and the last.
  return static_cast<TextName>(static_cast<uint16_t>(TextName::kPhaseNew) +
                               static_cast<uint16_t>(phase));
}
static_assert(static_cast<uint16_t>(TextName::kPhaseWaningCrescent) -
                      static_cast<uint16_t>(TextName::kPhaseNew) ==
                  static_cast<uint16_t>(PhaseName::kWaningCrescent),
              "the phases' texts in the order of PhaseName");

SkyView ViewFromEarth(int16_t k) {
  SkyView view;
  const SkyBodies bodies = FindSkyBodies();
  if (bodies.earth == 0 || k < 1 || k > table.bodyCount || k == bodies.earth) return view;
  const Body& earth = table.bodies[bodies.earth];
  const Body& body = table.bodies[k];

  const Vec3 seen = Minus(EmittedFrom(body, earth.position), earth.position);
  const Ext distance = Length(seen);
  // Stops a zero, infinite or NaN distance before the divisions below.
  if (!(distance > 0) || !std::isfinite(distance)) return view;
  view.seen = true;
  view.frame = sim.skyDate.year != 0 ? SkyFrame::kJ2000 : SkyFrame::kStartFrame;
  const Vec3 ecliptic = EclipticOfScene(seen);
  view.direction = {Real(ecliptic.x / distance), Real(ecliptic.y / distance),
                    Real(ecliptic.z / distance)};
  view.distance = Real(Length(Minus(body.position, earth.position)));
  view.lightTime = Real(distance / kSpeedOfLight);
  const SkyAngles eclipticAngles = AnglesOf(view.direction);
  view.longitude = eclipticAngles.first;
  view.latitude = eclipticAngles.second;
  const Vec3 equatorial = EquatorialOfEcliptic(view.direction);
  const SkyAngles equatorialAngles = AnglesOf(equatorial);
  view.rightAscension = equatorialAngles.first;
  view.declination = equatorialAngles.second;
  view.constellation = ConstellationOf(equatorial);

  if (bodies.sun != 0 && bodies.sun != k) {
    const Body& sun = table.bodies[bodies.sun];
    const Vec3 toSun = EclipticOfScene(Minus(EmittedFrom(sun, earth.position), earth.position));
    view.elongation = AngleBetween(toSun, view.direction);
    Real east = view.longitude - AnglesOf(toSun).first;
    // Brings the difference across the equinox into 0..360: a body at 10 with the Sun at 350 gives
    // -340, then 20, so east.
    if (east < 0) east += 360;
    view.eastOfSun = east > 0 && east < 180;
    view.phaseAngle = PhaseAngle(sun.position, body.position, earth.position);
    // 0 degrees gives 1, 60 gives 0.75, 90 gives 0.5 and 180 gives 0.
    view.litFraction = Real((1 + std::cos(Ext(view.phaseAngle) * kPi / 180)) / 2);
    // An hour on, along the present motions: the lit fraction grows when the angle shrinks.
    constexpr Real kHour = 3600;
    const Real later = PhaseAngle(Along(sun.position, sun.velocity, kHour),
                                  Along(body.position, body.velocity, kHour),
                                  Along(earth.position, earth.velocity, kHour));
    view.waxing = later < view.phaseAngle;
    view.phase = NameOfPhase(view.litFraction, view.waxing);
  } else {
    // The Sun itself, or a table without one: elongation, phase angle, eastOfSun and waxing keep
    // their defaults.
    view.litFraction = 1;
    view.phase = PhaseName::kFull;
  }
  return view;
}
