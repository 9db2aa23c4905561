#pragma once
// Directions on the sky and the turns between the sky's frames: the ecliptic and the
// equator of J2000 and the mean equator and equinox of another date (precession). The
// program's own frame becomes the J2000 ecliptic's through sim/ecliptic_frame.h's
// EclipticOfScene. Angles are degrees, directions need not be unit vectors; times are
// Julian days TT.
#include "base/real.h"
#include "base/vector.h"

// The obliquity of the ecliptic at J2000, 84381.448" (IAU 1976, the table's own).
inline constexpr Real kObliquityJ2000 = 23.4392911111;

// Julian days TT of the standard epochs: J2000.0 and B1875.0, the epoch of the IAU's
// constellation boundaries.
inline constexpr Real kJulianDayJ2000 = 2451545.0;
inline constexpr Real kJulianDayB1875 = 2405889.258550475;

// A direction as two angles: longitude and latitude on the ecliptic, or right ascension
// and declination on the equator. degrees; the first 0 <= . < 360, the second -90..90.
struct SkyAngles {
  Real first = 0;
  Real second = 0;
};

// The J2000 ecliptic frame turned about x by the obliquity: the J2000 equator's frame
// (x towards the equinox, z to the celestial north pole).
Vec3 EquatorialOfEcliptic(Vec3 ecliptic);

// A J2000 equatorial vector in the frame of the mean equator and equinox of the Julian
// day TT jd (IAU 1976 precession, Lieske 1979): B1875 for the constellations, the date
// for the horizon.
Vec3 PrecessedFromJ2000(Vec3 equatorialJ2000, Ext julianDay);

// The angles of a direction (any length but 0).
SkyAngles AnglesOf(Vec3 direction);

// The unit vector of two angles.
Vec3 DirectionOf(SkyAngles angles);

// The angle between two directions, degrees 0..180.
Real AngleBetween(Vec3 a, Vec3 b);
