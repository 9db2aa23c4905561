#pragma once
// A body as seen from the Earth's centre at the shown moment, from the simulation's own
// states: its direction on the ecliptic and on the equator, its distance, its angle from
// the Sun and how much of it the Sun lights. In the real sky the program's frame is the
// ecliptic and equinox of J2000; in the built-in start it is the start's own frame, and the
// same figures are measured in that.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"

struct SeenFromEarth {
  bool seen = false;        // there is an Earth and the body is another one
  Vec3 offset;              // from the Earth's centre, m, in an ecliptic frame (x to 0°)
  Real longitude = 0;       // ecliptic, degrees 0..360
  Real latitude = 0;        // ecliptic, degrees -90..90
  Real rightAscension = 0;  // hours 0..24
  Real declination = 0;     // degrees -90..90
  Real distance = 0;        // m
  // Angle from the Sun, degrees 0..180; east of it (greater longitude): the evening sky.
  Real elongation = 0;
  bool east = false;
  Real litFraction = 0;  // of the disc seen, 0..1; 1 for the Sun itself
  Real longitudeRate = 0;  // degrees a day: positive direct, negative retrograde
};

// The index of the live body of the catalogue's name (the Earth, the Sun, the Moon), 0 when
// there is none: a deleted Earth has no sky.
int16_t BodyNamed(int textName);

// Body i from the Earth; seen false without an Earth or for the Earth itself.
SeenFromEarth SeenFromEarthOf(int16_t i);

// An ecliptic direction (longitude, latitude in degrees) as right ascension (hours) and
// declination (degrees) about the equator of J2000.
void EclipticToEquatorial(Real longitude, Real latitude, Real& rightAscension, Real& declination);
