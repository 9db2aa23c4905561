#include "planetarium/place_horizon.h"

#include <cmath>

#include "planetarium/place.h"
#include "sim/calendar.h"
#include "sim/julian_day.h"
#include "sky/view_from_earth.h"

namespace {

constexpr Ext kDegree = kPi / 180;
constexpr Ext kDeltaTSeconds = 69.2;   // TT - UT about 2027
constexpr Ext kEarthRadius = 6378137;  // m, the equator's

Ext ShownJulianDayUT() {
  const Ext day = JulianDayNumber({date.year, date.month, date.day});
  const Ext seconds = date.hour * 3600 + date.minute * 60 + date.second - kDeltaTSeconds;
  return day - 0.5L + seconds / 86400;
}

// The mean sidereal time at Greenwich, degrees.
Ext GreenwichSiderealDegrees(Ext julianDayUT) {
  return 280.46061837L + 360.98564736629L * (julianDayUT - 2451545);
}

// Saemundsson's refraction for a true altitude, degrees.
Ext Refraction(Ext altitude) {
  const Ext h = altitude < -1 ? -1 : altitude;
  return 1.02L / std::tan((h + 10.3L / (h + 5.11L)) * kDegree) / 60;
}

}  // namespace

AboveHorizon HorizonOfDirection(Real rightAscension, Real declination) {
  const Ext lst = GreenwichSiderealDegrees(ShownJulianDayUT()) + place.longitude;
  const Ext hourAngle = (lst - Ext(rightAscension) * 15) * kDegree;
  const Ext phi = place.latitude * kDegree;
  const Ext delta = declination * kDegree;
  const Ext sinAlt =
      std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle);
  const Ext altitude = std::asin(std::fmax(-1, std::fmin(1, sinAlt))) / kDegree;
  Ext azimuth = std::atan2(-std::cos(delta) * std::sin(hourAngle),
                           std::sin(delta) * std::cos(phi) -
                               std::cos(delta) * std::cos(hourAngle) * std::sin(phi)) /
                kDegree;
  if (azimuth < 0) azimuth += 360;
  return {.seen = true, .altitude = Real(altitude), .azimuth = Real(azimuth)};
}

AboveHorizon AboveHorizonOf(int16_t i) {
  const SkyView seen = ViewFromEarth(i);
  if (!seen.seen) return {};
  AboveHorizon above = HorizonOfDirection(seen.rightAscension / 15, seen.declination);
  // The place lies an Earth radius off the centre: a near body stands lower by the
  // parallax (the Moon's up to 1 degree).
  const Ext parallax =
      std::asin(kEarthRadius / seen.distance * std::cos(above.altitude * kDegree)) / kDegree;
  const Ext altitude = above.altitude - parallax;
  above.altitude = Real(altitude + Refraction(altitude));
  return above;
}
