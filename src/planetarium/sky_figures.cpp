/*
 * Turns angles and times into the pages' text. Times are rounded to a whole count of their
 * smallest unit before being split, so no part can round up to 60 on its own.
 */
#include "planetarium/sky_figures.h"

#include <cmath>

#include "base/format_real.h"

namespace {

// value rounded to a whole count of units, modulo period, as a count 0..period-1.
int32_t WholeModulo(Ext value, Ext units, int32_t period) {
  // Rounding comes before the modulo: 23.995 hours at 60 units make 1440, which wraps to 0 and
  // shows as "00:00", not "24:00".
  const int32_t count = RoundToInt32Saturated(value * units);
  const int32_t rest = count % period;
  // The remainder keeps the sign of count: -1 hour gives -60 minutes, which becomes 1380, or
  // "23:00".
  return rest < 0 ? rest + period : rest;
}

Text TwoDigits(int32_t value) {
  Text text = FormatReal(value, 2, 0);
  for (uint8_t i = 0; i < text.length; ++i) {
    if (text.chars[i] == ' ') text.chars[i] = '0';
  }
  return text;
}

}  // namespace

Text Fixed(Real value, int16_t decimals) {
  const Text padded = FormatReal(value, 40, decimals);
  std::size_t blanks = 0;
  while (blanks < padded.length && padded.chars[blanks] == ' ') ++blanks;
  return Text::FromBytes(padded.View().substr(blanks));
}

Text Degrees(Real value, int16_t decimals) { return Fixed(value, decimals).Append(Cp437("°")); }

Text HoursMinutes(Real hours) {
  // For example 12.575 hours are 7545 tenths: 12 whole hours and 345 tenths over, "12h34.5m".
  const int32_t tenths = WholeModulo(hours, 600, 24 * 600);  // tenths of a minute
  return Fixed(tenths / 600, 0).Append('h').Append(Fixed(Real(tenths % 600) / 10, 1)).Append('m');
}

Text TimeOfDay(Real hours) {
  const int32_t minutes = WholeModulo(hours, 60, 24 * 60);
  return TwoDigits(minutes / 60).Append(':').Append(TwoDigits(minutes % 60));
}
