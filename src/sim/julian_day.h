#pragma once
// Days of the proleptic Gregorian calendar counted as Julian day numbers, the count that
// ephemerides date their states by.
#include <cstdint>

struct CivilDate {
  int32_t year = 0;
  int32_t month = 0;  // 1..12
  int32_t day = 0;    // 1..length of the month

  bool operator==(const CivilDate&) const = default;
};

// Whether the day exists in the Gregorian calendar: month 1..12, day 1..its length, with
// the century rule (1900 has no 29 February, 2000 has).
bool IsGregorianDate(CivilDate date);

// The Julian day number of a Gregorian date: the Julian date of its noon, so that 0h of
// the day is JulianDayNumber - 0.5 (2000-01-01 is 2451545). For years -4800 and later.
int32_t JulianDayNumber(CivilDate date);

// The Gregorian date of a Julian day number; the inverse of JulianDayNumber.
CivilDate GregorianDateOf(int32_t julianDayNumber);
