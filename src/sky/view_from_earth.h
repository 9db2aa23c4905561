#pragma once
// A body as seen from the Earth's centre at the shown moment, from the simulation's own
// states: its direction (with the light's travel time), the angles of J2000, the Sun's
// side and distance, its phase and the constellation it stands in.
#include <cstdint>

#include "base/real.h"
#include "base/vector.h"
#include "texts/text_names.h"

// The frame the angles are in: the real sky's J2000 ecliptic and equator, or, in the
// built-in start, that start's own frame taken as the ecliptic (its planets' plane, its
// +y axis as the equinox): there the numbers are the model's, not the real sky's.
enum class SkyFrame : uint8_t { kJ2000, kStartFrame };

// The phase's name, from the lit fraction and whether it grows.
enum class PhaseName : uint8_t {
  kNew,  // lit fraction below 2 %
  kWaxingCrescent,
  kFirstQuarter,  // 45 % .. 55 %, growing
  kWaxingGibbous,
  kFull,  // above 98 %
  kWaningGibbous,
  kLastQuarter,  // 45 % .. 55 %, shrinking
  kWaningCrescent,
};

struct SkyView {
  bool seen = false;  // there is an Earth and the body is another one
  SkyFrame frame = SkyFrame::kJ2000;
  Vec3 direction;           // unit vector from the Earth's centre, J2000 ecliptic frame
  Real longitude = 0;       // ecliptic longitude, degrees 0..360
  Real latitude = 0;        // ecliptic latitude, degrees -90..90
  Real rightAscension = 0;  // degrees 0..360 (hours: / 15)
  Real declination = 0;     // degrees -90..90
  Real distance = 0;        // m, the Earth's centre to the body's
  Real lightTime = 0;       // s, distance / c
  Real elongation = 0;      // degrees 0..180, the angle from the Sun (0 without a Sun)
  bool eastOfSun = false;   // east of the Sun: in the evening sky
  Real litFraction = 0;     // 0..1 of the disc lit by the Sun, as seen from the Earth
  Real phaseAngle = 0;      // degrees 0..180, the Sun-body-Earth angle
  bool waxing = false;      // the lit fraction grows
  PhaseName phase = PhaseName::kFull;
  int16_t constellation = 0;  // 1..88 (sky/constellations.h), 0 when not seen
};

// Body k (1..bodyCount) from the Earth's centre now; seen is false for the Earth itself,
// an index outside the table or a table without an Earth.
SkyView ViewFromEarth(int16_t k);

// The catalogue's name of a phase ("zunehmender Halbmond", "first quarter").
TextName PhaseText(PhaseName phase);

// The speed of light, m/s.
inline constexpr Real kSpeedOfLight = 299792458;
