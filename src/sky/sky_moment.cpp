#include "sky/sky_moment.h"

#include <cmath>

#include "sim/julian_day.h"

namespace {

// TT - UT1, seconds, at the start of every fifth year from 1900, to a tenth of a second:
// the measured values that the IERS Rapid Service / USNO publish ("Historic Delta T" of
// McCarthy and Babcock 1986 to 1973, then the monthly "deltat.data"), as F. Espenak and
// J. Meeus tabulate them to 2005 ("Five Millennium Canon of Solar Eclipses", NASA/TP-2006-
// 214141).
constexpr int kFirstTableYear = 1900;
constexpr int kTableStep = 5;
constexpr Real kDeltaT[] = {
    -2.8, 3.9,  10.4, 17.2, 21.1, 23.6, 24.0, 23.9, 24.3, 26.8, 29.1, 31.1, 33.2,
    35.7, 40.2, 45.5, 50.5, 54.3, 56.9, 60.8, 63.8, 64.7, 66.1, 67.6, 69.4, 69.2,
};
constexpr int kTableValues = sizeof kDeltaT / sizeof kDeltaT[0];
constexpr Real kLastTableYear = kFirstTableYear + kTableStep * (kTableValues - 1);

// Espenak and Meeus's long-term expressions, the published predictions: for 2005-2050
// and from 2050 on (u in centuries from 1820).
Ext PredictedDeltaT(Ext year) {
  if (year < 2050) {
    const Ext t = year - 2000;
    return 62.92L + 0.32217L * t + 0.005589L * t * t;
  }
  const Ext u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628L * (2150 - year);
}

// The calendar year with its fraction of a Julian day (TT or UT: the difference is lost
// in ΔT's own uncertainty).
Ext YearOf(Ext julianDay) { return 2000 + (julianDay - 2451544.5L) / 365.2425L; }

}  // namespace

Ext JulianDayOf(const SimDate& m) {
  const int32_t number = JulianDayNumber(CivilDate{m.year, m.month, m.day});
  const Ext seconds = Ext(m.hour) * 3600 + Ext(m.minute) * 60 + Ext(m.second);
  return Ext(number) - 0.5L + seconds / 86400;
}

SimDate DateOfJulianDay(Ext julianDay, bool centuryRule) {
  const Ext shifted = julianDay + 0.5L;
  const Ext dayNumber = std::floor(shifted);
  int32_t seconds = RoundToInt32Saturated((shifted - dayNumber) * 86400);
  int32_t number = RoundToInt32Saturated(dayNumber);
  if (seconds >= 86400) {
    seconds -= 86400;
    ++number;
  }
  const CivilDate day = GregorianDateOf(number);
  return {day.year,          day.month,    day.day,    seconds / 3600,
          seconds / 60 % 60, seconds % 60, centuryRule};
}

Real DeltaTSeconds(Ext julianDayTT) {
  const Ext year = YearOf(julianDayTT);
  if (!(year >= kFirstTableYear)) return kDeltaT[0];
  if (year >= kLastTableYear) {
    // The last measured value, then the prediction joined to it over 25 years.
    const Ext blend = year >= kLastTableYear + 25 ? 1 : (year - kLastTableYear) / 25;
    const Ext last = kDeltaT[kTableValues - 1];
    return Real(last + blend * (PredictedDeltaT(year) - last));
  }
  const Ext at = (year - kFirstTableYear) / kTableStep;
  const int i = TruncToInt32Saturated(at);
  const Ext f = at - i;
  return Real(kDeltaT[i] + f * (Ext(kDeltaT[i + 1]) - kDeltaT[i]));
}

Ext UniversalOfTerrestrial(Ext julianDayTT) {
  return julianDayTT - Ext(DeltaTSeconds(julianDayTT)) / 86400;
}

Ext TerrestrialOfUniversal(Ext julianDayUT) {
  // ΔT changes by well under a second a day: one correction is exact enough.
  const Ext guess = julianDayUT + Ext(DeltaTSeconds(julianDayUT)) / 86400;
  return julianDayUT + Ext(DeltaTSeconds(guess)) / 86400;
}
