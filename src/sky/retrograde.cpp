#include "sky/retrograde.h"

#include <cmath>

#include "sim/calendar.h"
#include "sim/ecliptic_frame.h"
#include "sky/body_copy.h"
#include "sky/sky_angles.h"
#include "sky/sky_bodies.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"

namespace {

// The rate of body k's geocentric ecliptic longitude in the bodies, degrees a day:
// d/dt atan2(y, x) of the place relative to the Earth.
Real LongitudeRate(const BodyTable& bodies, int16_t k, int16_t earth) {
  const Vec3 p = EclipticOfScene({Real(Ext(bodies[k].position.x) - bodies[earth].position.x),
                                  Real(Ext(bodies[k].position.y) - bodies[earth].position.y), 0});
  const Vec3 v = EclipticOfScene({Real(Ext(bodies[k].velocity.x) - bodies[earth].velocity.x),
                                  Real(Ext(bodies[k].velocity.y) - bodies[earth].velocity.y), 0});
  const Ext across = Ext(p.x) * p.x + Ext(p.y) * p.y;
  if (!(across > 0)) return 0;
  return Real((Ext(p.x) * v.y - Ext(p.y) * v.x) / across * kSecondsPerDay * 180 / kPi);
}

}  // namespace

LongitudeMotion MotionInLongitude(int16_t k) {
  LongitudeMotion motion;
  if (!ViewFromEarth(k).seen) return motion;
  const int16_t earth = FindSkyBodies().earth;
  motion.known = true;
  motion.rate = LongitudeRate(table.bodies, k, earth);
  motion.retrograde = motion.rate < 0;

  // Back a day at a time until the rate has the other sign; the station lies where the
  // rate, nearly straight over a day, passes 0.
  BodyCopy copy;
  CopyLiveBodies(copy);
  const Ext now = JulianDayOf(date);
  Real later = motion.rate;
  for (int day = 1; day <= kStationSearchDays; ++day) {
    AdvanceCopy(copy, -kSecondsPerDay, 1);
    const Real rate = LongitudeRate(copy.bodies, k, earth);
    if ((rate < 0) != motion.retrograde) {
      motion.stationFound = true;
      motion.stationJulianDay = now - day + Ext(rate) / (Ext(rate) - later);
      break;
    }
    later = rate;
  }
  return motion;
}
