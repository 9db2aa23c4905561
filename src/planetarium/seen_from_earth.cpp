/*
 * Derives a body's sky figures from the positions and velocities in the body table.
 * SeenFromEarthOf takes the offset from the Earth, turns it into the ecliptic's axes and reads
 * direction, distance and motion from it; a second vector, to the Sun, gives elongation, side and
 * lit part. Vectors are subtracted in metres and angles are kept in radians until they are stored.
 */
#include "planetarium/seen_from_earth.h"

#include <cmath>

#include "sim/body_table.h"
#include "texts/catalogue.h"

namespace {

constexpr Ext kDegree = kPi / 180;
constexpr Ext kObliquityJ2000 = 23.4392911L * kDegree;  // IAU 1976, the ecliptic of J2000

// The program's (x, y, z) is the ecliptic's (y, x, z): longitudes count from +y to +x.
Vec3 EclipticOf(const Vec3& program) { return {program.y, program.x, program.z}; }

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Widening to Ext before multiplying keeps the squares of large distances from being rounded in
// Real.
Ext Length(const Vec3& v) { return std::sqrt(Ext(v.x) * v.x + Ext(v.y) * v.y + Ext(v.z) * v.z); }

Ext Degrees0To360(Ext radians) {
  Ext degrees = radians / kDegree;
  degrees = std::fmod(degrees, Ext(360));
  // fmod keeps the sign of its argument, so -90 stays -90 and is lifted to 270 here.
  return degrees < 0 ? degrees + 360 : degrees;
}

Ext LongitudeOf(const Vec3& v) { return Degrees0To360(std::atan2(Ext(v.y), Ext(v.x))); }

// The angle in radians, 0 to pi. atan2 of cross and dot product needs no unit vectors and stays
// accurate near 0 and pi, where an arc cosine loses digits.
Ext AngleBetween(const Vec3& a, const Vec3& b) {
  const Ext dot = Ext(a.x) * b.x + Ext(a.y) * b.y + Ext(a.z) * b.z;
  const Ext cross = Length({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
  return std::atan2(cross, dot);
}

}  // namespace

int16_t BodyNamed(int textName) {
  const Text name = Cp437(Say(static_cast<TextName>(textName)));
  // Counting up, the lowest index wins when a name occurs twice.
  for (int16_t i = 1; i <= table.bodyCount; ++i) {
    if (table.bodies[i].name == name) return i;
  }
  return 0;
}

void EclipticToEquatorial(Real longitude, Real latitude, Real& rightAscension, Real& declination) {
  const Ext l = longitude * kDegree;
  const Ext b = latitude * kDegree;
  const Ext x = std::cos(b) * std::cos(l);
  const Ext y = std::cos(b) * std::sin(l);
  const Ext z = std::sin(b);
  // A turn about the x axis, which points to the equinox, by the obliquity: longitude 90 and
  // latitude 0 give right ascension 6 h and declination 23.44.
  const Ext ye = y * std::cos(kObliquityJ2000) - z * std::sin(kObliquityJ2000);
  const Ext ze = y * std::sin(kObliquityJ2000) + z * std::cos(kObliquityJ2000);
  rightAscension = Real(Degrees0To360(std::atan2(ye, x)) / 15);
  declination = Real(std::atan2(ze, std::sqrt(x * x + ye * ye)) / kDegree);
}

SeenFromEarth SeenFromEarthOf(int16_t i) {
  SeenFromEarth seen;
  const int16_t earth = BodyNamed(static_cast<int>(TextName::kBodyEarth));
  const int16_t sun = BodyNamed(static_cast<int>(TextName::kBodySun));
  if (earth == 0 || i < 1 || i > table.bodyCount || i == earth) return seen;
  const Body& e = table.bodies[earth];
  const Body& b = table.bodies[i];
  const Vec3 offset = EclipticOf(Minus(b.position, e.position));
  const Ext distance = Length(offset);
  // Written as a negation so that a distance that is not a number is turned away along with zero.
  if (!(distance > 0)) return seen;
  seen.seen = true;
  seen.offset = offset;
  seen.distance = Real(distance);
  seen.longitude = Real(LongitudeOf(offset));
  seen.latitude = Real(std::asin(Ext(offset.z) / distance) / kDegree);
  EclipticToEquatorial(seen.longitude, seen.latitude, seen.rightAscension, seen.declination);
  // The rate of the longitude from the motion relative to the Earth: d/dt atan2(y, x).
  const Vec3 motion = EclipticOf(Minus(b.velocity, e.velocity));
  const Ext planar = Ext(offset.x) * offset.x + Ext(offset.y) * offset.y;
  // Straight above the ecliptic's pole the longitude has no rate; it stays 0 instead of dividing
  // by zero.
  if (planar > 0) {
    const Ext radiansPerSecond = (Ext(offset.x) * motion.y - Ext(offset.y) * motion.x) / planar;
    seen.longitudeRate = Real(radiansPerSecond * 86400 / kDegree);
  }
  // Holds for the Sun itself and when there is no Sun; elongation then stays 0 and east false.
  seen.litFraction = 1;
  if (sun == 0 || sun == i) return seen;
  const Vec3 toSun = EclipticOf(Minus(table.bodies[sun].position, e.position));
  seen.elongation = Real(AngleBetween(offset, toSun) / kDegree);
  // The remainder brings the difference into -180..180: longitudes 10 and 350 differ by -340,
  // which becomes 20, so the body is east of the Sun.
  const Ext ahead = std::remainder(LongitudeOf(offset) - LongitudeOf(toSun), Ext(360));
  seen.east = ahead > 0;
  // The phase angle at the body, between the Sun and the Earth; the lit part of the disc
  // seen is (1 + cos) / 2 of it.
  const Vec3 bodyToSun = Minus(toSun, offset);
  const Vec3 bodyToEarth = {-offset.x, -offset.y, -offset.z};
  // A phase angle of 0 gives 1, a right angle 0.5, and a body straight between the Earth and the
  // Sun 0.
  seen.litFraction = Real((1 + std::cos(AngleBetween(bodyToSun, bodyToEarth))) / 2);
  return seen;
}
