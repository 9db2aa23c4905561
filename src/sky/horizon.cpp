#include "sky/horizon.h"

#include <cmath>

#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/ecliptic_frame.h"
#include "sky/body_copy.h"
#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"

namespace {

constexpr Ext kDegree = kPi / 180;

// The Earth's equatorial radius and flattening (WGS 84), and the radii whose discs rise
// and set by their upper limbs (IAU nominal values), m.
constexpr Real kEarthRadius = 6378137;
constexpr Real kEarthFlattening = 1 / 298.257223563;
constexpr Real kSunRadius = 695700e3;
constexpr Real kMoonRadius = 1737.4e3;

// The refraction at the horizon that rise and set count with (34'), degrees.
constexpr Real kHorizonRefraction = 34.0 / 60;

Real Wrapped360(Ext degrees) {
  Ext d = std::fmod(degrees, 360);
  if (d < 0) d += 360;
  return Real(d);
}

// A place on the sky of a place: how far up, east and north a direction points (its
// topocentric vector, in any unit).
struct LocalVector {
  Ext up = 0, east = 0, north = 0;
  Ext meridian = 0;  // towards the upper meridian (the hour angle's cosine side)
};

// The body's vector from the place, m, with the place and the body both in the mean
// equator and equinox of the date: the geocentric vector (J2000 equator) turned, less the
// place's own vector from the Earth's centre at the local sidereal angle.
LocalVector Local(Vec3 geocentricEquatorial, Ext julianDayTT, Ext julianDayUT, Place place) {
  const Vec3 equatorial = PrecessedFromJ2000(geocentricEquatorial, julianDayTT);
  const Ext theta = (Ext(GreenwichMeanSiderealTime(julianDayUT)) + place.longitude) * kDegree;
  const Ext phi = Ext(place.latitude) * kDegree;
  // The place on the ellipsoid: its reduced latitude u gives the geocentric vector.
  const Ext axisRatio = 1 - Ext(kEarthFlattening);
  const Ext u = std::atan(axisRatio * std::tan(phi));
  const Ext across = kEarthRadius * std::cos(u), along = kEarthRadius * axisRatio * std::sin(u);
  const Ext x = equatorial.x - across * std::cos(theta);
  const Ext y = equatorial.y - across * std::sin(theta);
  const Ext z = equatorial.z - along;
  // Turned to the place's meridian: m towards it, e to the east, z to the pole.
  const Ext m = x * std::cos(theta) + y * std::sin(theta);
  const Ext e = -x * std::sin(theta) + y * std::cos(theta);
  LocalVector local;
  local.up = m * std::cos(phi) + z * std::sin(phi);
  local.north = -m * std::sin(phi) + z * std::cos(phi);
  local.east = e;
  local.meridian = m;
  return local;
}

Ext Length(const LocalVector& v) {
  return std::sqrt(v.up * v.up + v.east * v.east + v.north * v.north);
}

Real TrueAltitude(const LocalVector& v) {
  return Real(std::atan2(v.up, std::hypot(v.east, v.north)) / kDegree);
}

// The geocentric vector of body k in the bodies, J2000 ecliptic, m, with the light's
// travel time taken off the body's motion.
Vec3 Geocentric(const BodyTable& bodies, int16_t k, int16_t earth) {
  const Body& body = bodies[k];
  const Vec3 e = bodies[earth].position;
  Vec3 p{Real(Ext(body.position.x) - e.x), Real(Ext(body.position.y) - e.y),
         Real(Ext(body.position.z) - e.z)};
  const Ext tau = std::sqrt(Ext(p.x) * p.x + Ext(p.y) * p.y + Ext(p.z) * p.z) / kSpeedOfLight;
  p = {Real(p.x - body.velocity.x * tau), Real(p.y - body.velocity.y * tau),
       Real(p.z - body.velocity.z * tau)};
  return EclipticOfScene(p);
}

// The disc's radius that rises first: the Sun's and the Moon's upper limbs; 0 for the
// others, which rise by their centres.
Real LimbRadius(int16_t k) {
  const SkyBodies bodies = FindSkyBodies();
  if (k == bodies.sun) return kSunRadius;
  if (k == bodies.moon) return kMoonRadius;
  return 0;
}

// The 25 hourly geocentric vectors of the window and the moments they belong to.
constexpr int kWindowHours = 24;
struct WindowSamples {
  Vec3 at[kWindowHours + 1];
  Ext startTT = 0, startUT = 0;
};

Vec3 Interpolated(const WindowSamples& s, Ext hours) {
  int i = TruncToInt32Saturated(std::floor(hours));
  if (i < 0) i = 0;
  if (i >= kWindowHours) i = kWindowHours - 1;
  const Ext f = hours - i;
  const Vec3 a = s.at[i], b = s.at[i + 1];
  return {Real(a.x + f * (Ext(b.x) - a.x)), Real(a.y + f * (Ext(b.y) - a.y)),
          Real(a.z + f * (Ext(b.z) - a.z))};
}

LocalVector LocalAt(const WindowSamples& s, Ext hours, Place place) {
  return Local(EquatorialOfEcliptic(Interpolated(s, hours)), s.startTT + hours / 24,
               s.startUT + hours / 24, place);
}

// How far the rising limb stands above the horizon, refraction counted, degrees.
Real AboveHorizon(const WindowSamples& s, Ext hours, Place place, Real limbRadius) {
  const LocalVector v = LocalAt(s, hours, place);
  const Real semidiameter = Real(std::asin(limbRadius / Length(v)) / kDegree);
  return TrueAltitude(v) + semidiameter + kHorizonRefraction;
}

// The hour in (from, to) where f changes sign, by halving; f(from) and f(to) differ in sign.
template <typename F>
Ext Crossing(F f, Ext from, Ext to) {
  const bool fromPositive = f(from) > 0;
  for (int i = 0; i < 24; ++i) {
    const Ext middle = (from + to) / 2;
    ((f(middle) > 0) == fromPositive ? from : to) = middle;
  }
  return (from + to) / 2;
}

}  // namespace

Real EarthRotationAngle(Ext julianDayUT) {
  const Ext days = julianDayUT - kJulianDayJ2000;
  // 0.7790572732640 + 1.00273781191135448 Du turns; the whole days' turns dropped first.
  const Ext turns = 0.7790572732640L + 0.00273781191135448L * days + std::fmod(days, 1);
  return Wrapped360(turns * 360);
}

Real GreenwichMeanSiderealTime(Ext julianDayUT) {
  const Ext t = (TerrestrialOfUniversal(julianDayUT) - kJulianDayJ2000) / 36525;
  const Ext arcseconds =
      0.014506L + t * (4612.156534L + t * (1.3915817L + t * (-0.00000044L + t * -0.000029956L)));
  return Wrapped360(EarthRotationAngle(julianDayUT) + arcseconds / 3600);
}

Real RefractionAt(Real trueAltitude) {
  const Ext h = trueAltitude > -1 ? trueAltitude : -1;
  const Ext arcminutes = 1.02L / std::tan((h + 10.3L / (h + 5.11L)) * kDegree);
  return arcminutes > 0 ? Real(arcminutes / 60) : 0;  // the formula dips below 0 at the zenith
}

HorizonPoint HorizonOf(int16_t k, Place place) {
  HorizonPoint point{-90, 0};
  if (!ViewFromEarth(k).seen) return point;
  const int16_t earth = FindSkyBodies().earth;
  const Ext tt = JulianDayOf(date);
  const LocalVector v = Local(EquatorialOfEcliptic(Geocentric(table.bodies, k, earth)), tt,
                              UniversalOfTerrestrial(tt), place);
  const Real altitude = TrueAltitude(v);
  point.altitude = altitude + RefractionAt(altitude);
  if (point.altitude > 90) point.altitude = 90;
  point.azimuth = Wrapped360(std::atan2(v.east, v.north) / kDegree);
  return point;
}

HorizonPoint HorizonOfDirection(Real rightAscension, Real declination, Place place) {
  // So far off that the place's offset from the Earth's centre vanishes.
  constexpr Real kFar = 1e30;
  const Vec3 d = DirectionOf({rightAscension, declination});
  const Ext tt = JulianDayOf(date);
  const LocalVector v =
      Local({d.x * kFar, d.y * kFar, d.z * kFar}, tt, UniversalOfTerrestrial(tt), place);
  const Real altitude = TrueAltitude(v);
  return {altitude + RefractionAt(altitude), Wrapped360(std::atan2(v.east, v.north) / kDegree)};
}

Ext TonightStartUT(Ext julianDayUT, Place place) {
  // Julian days begin at noon: the place's mean solar time counted in them begins at its noon.
  const Ext shift = Ext(place.longitude) / 360;
  return std::floor(julianDayUT + shift) - shift;
}

RiseTransitSet RiseTransitSetOf(int16_t k, Place place, Ext windowStartUT) {
  RiseTransitSet events;
  if (!ViewFromEarth(k).seen || !std::isfinite(windowStartUT)) return events;
  events.known = true;
  const int16_t earth = FindSkyBodies().earth;

  // The copy carried to the window's start, then through it an hour at a time.
  WindowSamples samples;
  samples.startUT = windowStartUT;
  samples.startTT = TerrestrialOfUniversal(windowStartUT);
  BodyCopy copy;
  CopyLiveBodies(copy);
  AdvanceCopy(copy, Real((samples.startTT - JulianDayOf(date)) * kSecondsPerDay), 1);
  for (int h = 0; h <= kWindowHours; ++h) {
    if (h > 0) AdvanceCopy(copy, 3600, 1);
    samples.at[h] = Geocentric(copy.bodies, k, earth);
  }

  const Real limb = LimbRadius(k);
  auto above = [&](Ext hours) { return AboveHorizon(samples, hours, place, limb); };
  auto east = [&](Ext hours) { return Real(LocalAt(samples, hours, place).east); };
  constexpr Ext kScan = 1.0L / 6;  // ten minutes
  Real lastAbove = above(0), lastEast = east(0);
  for (Ext from = 0; from < kWindowHours - kScan / 2; from += kScan) {
    const Ext to = from + kScan;
    const Real nextAbove = above(to), nextEast = east(to);
    if ((lastAbove > 0) != (nextAbove > 0)) {
      const Ext when = samples.startUT + Crossing(above, from, to) / 24;
      if (nextAbove > 0 && !events.rises) {
        events.rises = true;
        events.riseUT = when;
      } else if (nextAbove <= 0 && !events.sets) {
        events.sets = true;
        events.setUT = when;
      }
    }
    // The upper culmination: from the east side to the west above the pole's side.
    if (lastEast > 0 && nextEast <= 0 && !events.transits) {
      const Ext hours = Crossing(east, from, to);
      if (LocalAt(samples, hours, place).meridian > 0) {
        events.transits = true;
        events.transitUT = samples.startUT + hours / 24;
        const Real altitude = TrueAltitude(LocalAt(samples, hours, place));
        events.transitAltitude = altitude + RefractionAt(altitude);
      }
    }
    lastAbove = nextAbove;
    lastEast = nextEast;
  }
  events.arc = events.rises || events.sets ? DayArc::kRisesOrSets
               : above(0) > 0              ? DayArc::kAlwaysUp
                                           : DayArc::kNeverUp;
  return events;
}
