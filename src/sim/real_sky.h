#pragma once
// The real sky of a date: the bodies of the built-in system at their true places, from
// the committed table of barycentric states (sim/sky_table.h) carried to the date, under
// the table's own masses and stepped by the symplectic scheme (sim/symplectic_step.h).
#include <cstdint>

#include "base/real.h"
#include "sim/julian_day.h"

// The days the word date= may name.
inline constexpr CivilDate kFirstSkyDate{1900, 1, 1};
inline constexpr CivilDate kLastSkyDate{2099, 12, 31};

// Whether date is a Gregorian date from kFirstSkyDate to kLastSkyDate.
bool IsSkyDate(CivilDate day);

// The gravitational constant of this start, CODATA 2018, m^3 kg^-1 s^-2. Gravity uses
// only the products G m, which are the table's GM: each mass is stored as GM / G, the
// mass in kilograms that the object panel shows.
inline constexpr Real kSkyGravConst = 6.67430e-11;

// The astronomical unit of the IAU (2012), m: the panels' distances and the table's unit.
inline constexpr Real kSkyAstroUnit = 149597870700;

// Fills the empty body table with the sky of 0h on date (a sky date): the Sun, planets
// 1..planetCount of the planet table, the Moon when the Earth is there and with
// sim.comet Halley's comet, in the same order, names and looks as BuildSolarSystem's. The
// start integrates the table's nearest epoch to the date with every body of weight
// taking part, shown or not; those not shown are then left out. Sets the constants of
// this start (gravConst, astroUnit), its step routine (SymplecticStep) with its velocities' lag
// (none), the frame of its figures (the J2000 ecliptic) and the calendar.
void BuildRealSky(CivilDate date);
