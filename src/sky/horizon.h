#pragma once
// The sky above a place on the Earth: sidereal time, a body's altitude and azimuth with
// the refraction at the horizon and the parallax of the place, and its rise, highest
// point and set. Times are Julian days UT1 (the calendar's TT less sky/sky_moment.h's
// DeltaTSeconds); angles are degrees.
#include <cstdint>

#include "base/real.h"

// A place: latitude north positive -90..90, longitude east positive -180..180, degrees.
struct Place {
  Real latitude = 0;
  Real longitude = 0;
};

// The Earth rotation angle (IERS 2003) and the Greenwich mean sidereal time (IAU 2006,
// the angle of the mean equinox of date), degrees 0..360, at a Julian day UT1.
Real EarthRotationAngle(Ext julianDayUT);
Real GreenwichMeanSiderealTime(Ext julianDayUT);

// Refraction at a true altitude, degrees (Saemundsson, 10 °C and 1010 hPa): 0.48° for a
// true altitude of 0, 0.57° (34') where the body appears on the horizon; below -1° that of
// -1°.
Real RefractionAt(Real trueAltitude);

struct HorizonPoint {
  Real altitude = 0;  // apparent: with the refraction, of the centre; degrees -90..90
  Real azimuth = 0;   // from north through east, degrees 0..360
};

// Body k at the shown moment seen from the place (the Moon's parallax included);
// altitude -90 and azimuth 0 when the body is not seen from the Earth.
HorizonPoint HorizonOf(int16_t k, Place place);

// A fixed direction of the J2000 equator (right ascension and declination, degrees: a star,
// a point of the ecliptic) seen from the place at the shown moment, with the refraction:
// for drawing what lies along with the bodies of HorizonOf.
HorizonPoint HorizonOfDirection(Real rightAscension, Real declination, Place place);

enum class DayArc : uint8_t {
  kRisesOrSets,  // at least one of rise and set lies in the window
  kAlwaysUp,     // above the horizon the whole window
  kNeverUp,      // below it the whole window
};

struct RiseTransitSet {
  bool known = false;  // the body is seen from the Earth and the window is a time
  DayArc arc = DayArc::kNeverUp;
  bool rises = false;  // a rise in the window
  Ext riseUT = 0;      // Julian day UT1, to a few seconds
  bool sets = false;   // a set in the window
  Ext setUT = 0;
  bool transits = false;     // an upper culmination in the window
  Ext transitUT = 0;         // the highest point: the crossing of the meridian
  Real transitAltitude = 0;  // apparent altitude there, degrees

  bool operator==(const RiseTransitSet&) const = default;
};

// The start of "tonight" for a moment: the last local noon (mean solar time of the
// place's longitude) at or before julianDayUT.
Ext TonightStartUT(Ext julianDayUT, Place place);

// Rise (upper limb of the Sun and the Moon, the centre of the others, over a level
// horizon with the refraction), upper culmination and set of body k in the 24 hours from
// windowStartUT, from a copy of the body table carried through them with the real sky's
// step; known is false also for a window start that is no number. The window should lie
// within days of the shown moment: the copy gets there in one step of the real sky (at most
// 1000 substeps). Nothing is allocated.
RiseTransitSet RiseTransitSetOf(int16_t k, Place place, Ext windowStartUT);
