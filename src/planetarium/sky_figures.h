#pragma once
// The figures of the sky pages as text: angles, hours and minutes, times of day.
#include <cstdint>

#include "base/real.h"
#include "base/text.h"

// value with exactly decimals, as long as it needs: "-12.30".
Text Fixed(Real value, int16_t decimals);

// value with decimals and the degree sign: "123.45°", "-1.23°".
Text Degrees(Real value, int16_t decimals);

// Right ascension in hours as "12h34.5m".
Text HoursMinutes(Real hours);

// A time of day from hours since midnight (any real: taken modulo 24) as "06:05".
Text TimeOfDay(Real hours);
