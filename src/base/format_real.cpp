#include "base/format_real.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/vector.h"

namespace {

constexpr int16_t kPowerOfTenWidth = 99;

// A double has at most 1074 binary digits after the point, so its exact decimal expansion
// ends within 1074 decimals; more decimals only add zeros.
constexpr int kMaxExactDecimals = 1074;
// Digits of the largest double (309), a carry digit, the point and the decimals.
constexpr int kDigitBufferSize = 1 + 309 + 1 + kMaxExactDecimals + 1;

// True when magnitude * 10^decimals lies exactly halfway between two integers: then
// magnitude * 2^(decimals + 1) is an odd integer (10^d = 2^d * 5^d, and 5^d is odd).
// Printing rounds such ties to even; the panels round them away from zero.
bool IsHalfway(Real magnitude, int decimals) {
  if (decimals >= kMaxExactDecimals) return false;
  const Real scaled = std::ldexp(magnitude, decimals + 1);
  return std::isfinite(scaled) && scaled == std::trunc(scaled) && std::fmod(scaled, 2.0) == 1.0;
}

// Adds one unit of the last digit of the decimal text digits[1..length], carrying through
// nines (and past the point); digits[0] is kept free for a new leading 1. Returns the
// index of the text's first character.
int RoundUpLastDigit(char* digits, int length) {
  for (int i = length; i >= 1; --i) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return 1;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  return 0;
}

// Wide enough for a 53-bit significand times 10^19.
__extension__ using Wide = unsigned __int128;

// The common case without printf: magnitude (finite, not negative) rounded to decimals,
// halves away from zero, worked out exactly in integers as "I.FFF" (no point for 0
// decimals) into out. -1 for more than 19 decimals, a magnitude of 10^18 or more (or no
// number) and a rounded value past 64 bits: printf does those.
int ExactRoundedText(Real magnitude, int decimals, char* out) {
  constexpr int kMostDigits = 19;  // 10^19 < 2^64
  if (decimals > kMostDigits || !(magnitude < 1e18)) return -1;
  uint64_t power = 1;
  for (int i = 0; i < decimals; ++i) power *= 10;
  int exponent = 0;
  const Real fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  const auto significand = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;  // magnitude = significand / 2^shift, exactly
  const Wide scaled = Wide{significand} * power;
  Wide rounded = 0;
  if (shift <= 0) {
    rounded = scaled << -shift;  // shift >= -7, since magnitude < 1e18 < 2^60
  } else if (shift < 120) {
    const Wide whole = scaled >> shift;
    const Wide rest = scaled - (whole << shift);
    rounded = whole + (rest >= (Wide{1} << (shift - 1)) ? 1 : 0);
  }  // else scaled < 2^117, under half of 2^shift: 0
  if (rounded >> 64 != 0) return -1;
  auto value = static_cast<uint64_t>(rounded);
  char reversed[kMostDigits + 1];  // 2^64 has 20 digits
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || count <= decimals);  // at least one digit before the point
  int length = 0;
  for (int i = count - 1; i >= 0; --i) {
    out[length++] = reversed[i];
    if (i == decimals && decimals > 0) out[length++] = '.';
  }
  return length;
}

struct PlainText {
  Text text;
  int length;  // the whole text's length, also when it had to be cut to 255 characters
};

// The building block of both forms: value rounded to decimals (halves away from zero),
// a minus sign for every negative value (also when it rounds to zero), at least one digit
// before the point, no point for 0 decimals, spaces in front up to the width.
PlainText MakePlainText(Real value, int width, int decimals) {
  decimals = std::max(decimals, 0);
  const bool negative = value < 0;
  const Real magnitude = std::fabs(value);
  const int printed = std::min(decimals, kMaxExactDecimals);

  // The text goes to digits[1..]; digits[0] is room for a carry into a new first digit.
  char digits[kDigitBufferSize];
  int first = 1;
  int length = ExactRoundedText(magnitude, printed, digits + 1);
  if (length < 0) {
    const bool halfway = IsHalfway(magnitude, printed);
    // A tie is printed with one decimal more, which is exact and ends in the 5.
    length = std::snprintf(digits + 1, kDigitBufferSize - 1, "%.*f",
                           halfway ? printed + 1 : printed, magnitude);
    for (int i = 1; i <= length; ++i) {
      if (digits[i] < '0' || digits[i] > '9') digits[i] = '.';  // a locale's comma, too
    }
    if (halfway) {
      length -= printed == 0 ? 2 : 1;  // drop the 5, and a bare point with it
      first = RoundUpLastDigit(digits, length);
    }
  }
  const int digitCount = length + 1 - first;

  PlainText plain{};
  const int unpadded = (negative ? 1 : 0) + digitCount + (decimals - printed);
  plain.length = std::max(unpadded, width);
  for (int i = unpadded; i < width && plain.text.length < Text::kCapacity; ++i) {
    plain.text.Append(' ');
  }
  if (negative) plain.text.Append('-');
  plain.text.Append(std::string_view(digits + first, static_cast<std::size_t>(digitCount)));
  for (int i = printed; i < decimals && plain.text.length < Text::kCapacity; ++i) {
    plain.text.Append('0');
  }
  return plain;
}

Text NonNumberText(Real value) {
  if (std::isnan(value)) return Text::FromBytes("NaN");
  return Text::FromBytes(value < 0 ? "-Inf" : "Inf");
}

Text FixedPoint(Real value, int16_t width, int16_t decimals) {
  if (!std::isfinite(value)) {
    const Text word = NonNumberText(value);
    Text text;
    for (int i = word.length; i < width; ++i) text.Append(' ');
    return text.Append(word);
  }
  int d = decimals;
  if (d > kMaxExactDecimals) {
    // Past the exact digits each further decimal is one more 0 and one more character:
    // go straight to the most decimals that fit, or down to the exact digits.
    const int exactLength = MakePlainText(value, 0, kMaxExactDecimals).length;
    d = std::max(std::min(d, width - exactLength + kMaxExactDecimals), kMaxExactDecimals);
  }
  PlainText plain = MakePlainText(value, width, d);
  while (plain.length > width) {
    --d;
    if (d < 1) break;
    plain = MakePlainText(value, width, d);
  }
  return plain.text;
}

// m∙10^e with e the common logarithm truncated toward zero, so values below 1 get a
// mantissa below 1 (0.05 -> 0.500∙10^-1), and the mantissa is not brought back into range
// after rounding (9.9996 -> 10.000∙10^0).
Text PowerOfTen(Real value, int16_t decimals) {
  if (!std::isfinite(value)) return NonNumberText(value);
  if (value < 0) return Text::FromBytes("-").Append(PowerOfTen(-value, decimals));
  const int32_t exponent = TruncToInt32Saturated(Log10(value));
  const Real mantissa = Real(Ext(value) / Power(10, exponent));
  Text text = MakePlainText(mantissa, 0, decimals).text;
  text.Append(Cp437("∙10^"));
  text.Append(MakePlainText(exponent, 0, 0).text);
  return text;
}

}  // namespace

Text FormatReal(Real value, int16_t width, int16_t decimals) {
  if (width == kPowerOfTenWidth) return PowerOfTen(value, decimals);
  return FixedPoint(value, width, decimals);
}

Text FittedReal(Real value, int16_t cells, int16_t decimals) {
  for (int16_t d = decimals; d >= 0; --d) {
    const Text text = FormatReal(value, 0, d);
    if (text.length <= cells || !std::isfinite(value)) return text;
  }
  for (int16_t d = 3; value != 0 && d >= 0; --d) {
    const Text text = FormatReal(value, 99, d);
    if (text.length <= cells) return text;
  }
  Text beyond = Text::FromBytes(value > 0 ? ">" : "<-");
  while (beyond.length < cells) beyond.Append('9');
  return beyond;
}
