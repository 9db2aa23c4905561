#pragma once
// The shown moment as a Julian day, the count the sky's formulas take. The simulated
// calendar runs in the ephemeris's time (TDB, within 2 ms of TT): its date is TT.
#include "base/real.h"
#include "sim/calendar.h"

// The Julian day TT of a calendar date and time of day (Gregorian days).
Ext JulianDayOf(const SimDate& moment);

// The calendar date and time of a Julian day, to the nearest second; centuryRule as the
// calendar keeps it.
SimDate DateOfJulianDay(Ext julianDay, bool centuryRule);

// TT - UT1, seconds, at the Julian day TT jd: the committed table of published values
// (sky/delta_t_table.cpp) interpolated linearly; before its first year its first value,
// after its last the published long-term prediction.
Real DeltaTSeconds(Ext julianDayTT);

// The Julian day UT1 of a Julian day TT, and back.
Ext UniversalOfTerrestrial(Ext julianDayTT);
Ext TerrestrialOfUniversal(Ext julianDayUT);
