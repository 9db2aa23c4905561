// FormatReal against an independent oracle, for every value, width and decimals.
//
// Fixed-point form: the oracle rounds the exact decimal expansion of the value (glibc's
// printf prints every double exactly with enough decimals) half away from zero by
// looking at the first dropped digit, gives up decimals down to one until the text fits,
// pads to the width and cuts at 255 characters; the text must match byte for byte.
// Power-of-ten form: the text must have the shape m.ddd∙10^e with exactly the decimals
// asked for, and m∙10^e must be the value, m within the rounding of its decimals.
//
// Input: a mode byte, the value's 8 bytes, the width's and the decimals' 2 bytes each.
// The mode steers the search toward the places that matter: width 99, narrow fields,
// few decimals, and binary fractions (n / 2^k) whose ties test the rounding. Decimals
// stay within -8..55 unless a 14th byte is 0x5A: far more decimals than a field holds
// cost FormatReal one printing per decimal given up (about 25 ms for 1000), so they are
// kept to a small share of the runs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "base/format_real.h"

namespace {

constexpr int kExactDecimals = 1074;  // a double's expansion ends within 1074 decimals
constexpr int kCapacity = 255;

[[noreturn]] void Fail(const char* what, double value, int width, int decimals,
                       const std::string& got, const std::string& want = "") {
  std::fprintf(stderr, "FormatReal(%.17g, %d, %d): %s\n  got  \"%s\"\n", value, width, decimals,
               what, got.c_str());
  if (!want.empty()) std::fprintf(stderr, "  want \"%s\"\n", want.c_str());
  std::abort();
}

// The exact digits of |value|: integer part and all 1074 decimals.
struct Expansion {
  std::string whole;
  std::string fraction;
};

Expansion Expand(double magnitude) {
  static char buffer[1 + 309 + 1 + kExactDecimals + 1];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", kExactDecimals, magnitude);
  const std::string text(buffer, static_cast<std::size_t>(length));
  const std::size_t point = text.find('.');
  return {text.substr(0, point), text.substr(point + 1)};
}

// |value| with d decimals, halves away from zero: round up when the first dropped digit
// is 5 or more.
std::string RoundedBody(const Expansion& exact, int d) {
  std::string digits = exact.whole;
  digits += d <= kExactDecimals ? exact.fraction.substr(0, static_cast<std::size_t>(d))
                                : exact.fraction + std::string(d - kExactDecimals, '0');
  if (d < kExactDecimals && exact.fraction[static_cast<std::size_t>(d)] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
      digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  if (d > 0) digits.insert(digits.size() - static_cast<std::size_t>(d), ".");
  return digits;
}

std::string PadAndCut(const std::string& body, int width) {
  std::string text;
  if (width > static_cast<int>(body.size())) text.assign(width - body.size(), ' ');
  text += body;
  if (text.size() > kCapacity) text.resize(kCapacity);
  return text;
}

std::string ExpectedFixedPoint(double value, int width, int decimals) {
  if (std::isnan(value)) return PadAndCut("NaN", width);
  if (std::isinf(value)) return PadAndCut(value < 0 ? "-Inf" : "Inf", width);
  const Expansion exact = Expand(std::fabs(value));
  const std::string sign = value < 0 ? "-" : "";
  int d = decimals < 0 ? 0 : decimals;
  // Past the exact digits each decimal adds one character: jump to the widest that fits.
  const int fixedPart = static_cast<int>(sign.size() + exact.whole.size()) + 1;
  if (d > kExactDecimals && fixedPart + d > width) d = std::max(width - fixedPart, kExactDecimals);
  std::string body = sign + RoundedBody(exact, d);
  while (d > 1 && static_cast<int>(body.size()) > width) {
    --d;
    body = sign + RoundedBody(exact, d);
  }
  return PadAndCut(body, width);
}

std::size_t CountDigits(const std::string& text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9') ++n;
  return n;
}

void CheckPowerOfTen(double value, int decimals, const std::string& got) {
  const auto fail = [&](const char* what) { Fail(what, value, 99, decimals, got); };
  if (std::isnan(value) || std::isinf(value)) {
    const char* want = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
    if (got != want) Fail("not a number", value, 99, decimals, got, want);
    return;
  }
  const int d = decimals < 0 ? 0 : decimals;
  if (d > 200) return;  // the text is cut at 255 characters before its exponent
  // [-] digits [. d digits] 0xF9 "10^" [-] digits, nothing else.
  std::size_t at = 0;
  const bool negative = got[0] == '-';
  if (negative != (value < 0)) fail("sign");
  at += negative ? 1 : 0;
  const std::size_t mantissaStart = at;
  const std::size_t whole = CountDigits(got, at);
  if (whole == 0) fail("no mantissa digits");
  at += whole;
  if (d > 0) {
    if (at >= got.size() || got[at] != '.' ||
        CountDigits(got, at + 1) != static_cast<std::size_t>(d)) {
      fail("mantissa decimals");
    }
    at += 1 + static_cast<std::size_t>(d);
  }
  const std::string mantissaText = got.substr(mantissaStart, at - mantissaStart);
  if (got.compare(at, 4,
                  "\xF9"
                  "10^") != 0)
    fail("no \xF9 10^");
  at += 4;
  const bool negativeExponent = at < got.size() && got[at] == '-';
  at += negativeExponent ? 1 : 0;
  const std::size_t exponentDigits = CountDigits(got, at);
  if (exponentDigits == 0 || at + exponentDigits != got.size()) fail("exponent");
  if (exponentDigits > 1 && got[at] == '0') fail("exponent with a leading zero");
  const int exponent = std::atoi(got.c_str() + at) * (negativeExponent ? -1 : 1);

  const double magnitude = std::fabs(value);
  const long double mantissa = std::strtold(mantissaText.c_str(), nullptr);
  if (magnitude == 0) {
    if (mantissa != 0 || exponent != 0) fail("zero");
    return;
  }
  // The scale 10^e is a Real: below the normal range it keeps only the subnormals' spacing.
  const long double scale = std::pow(10.0L, exponent);
  const long double precision =
      std::max(1e-12L, static_cast<long double>(std::numeric_limits<double>::denorm_min()) / scale);
  const long double rounding = 0.5L * std::pow(10.0L, -d);
  const long double trueMantissa = magnitude / scale;
  if (std::fabs(mantissa - trueMantissa) > rounding + precision * trueMantissa) {
    fail("mantissa times 10^e is not the value");
  }
  // The exponent is the common logarithm truncated toward zero; within a hair of an
  // integer either neighbour may come out.
  const long double logarithm = std::log10(static_cast<long double>(magnitude));
  const long double nearest = std::nearbyint(logarithm);
  const bool nearInteger = std::fabs(logarithm - nearest) < 1e-9L;
  if (exponent != std::trunc(logarithm) && !(nearInteger && exponent == nearest)) {
    fail("exponent is not the logarithm truncated toward zero");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 13) return 0;
  const uint8_t mode = data[0];
  double value;
  int16_t width;
  int16_t decimals;
  std::memcpy(&value, data + 1, sizeof value);
  std::memcpy(&width, data + 9, sizeof width);
  std::memcpy(&decimals, data + 11, sizeof decimals);
  if (mode & 1) {
    width = 99;
  } else if (mode & 2) {
    width = static_cast<int16_t>(static_cast<uint16_t>(width) % 40);
  }
  if (mode & 4) {
    decimals = static_cast<int16_t>(static_cast<uint16_t>(decimals) % 12);
  } else if (size < 14 || data[13] != 0x5A) {
    decimals = static_cast<int16_t>(static_cast<uint16_t>(decimals) % 64 - 8);
  }
  if (mode & 8) {
    int32_t numerator;
    std::memcpy(&numerator, data + 1, sizeof numerator);
    value = std::ldexp(static_cast<double>(numerator), -(mode >> 4));
  }

  const Text text = FormatReal(value, width, decimals);
  if (text.length > kCapacity) Fail("longer than 255", value, width, decimals, "");
  const std::string got(text.chars, text.length);
  if (width == 99) {
    CheckPowerOfTen(value, decimals, got);
  } else {
    const std::string want = ExpectedFixedPoint(value, width, decimals);
    if (got != want) Fail("fixed-point text", value, width, decimals, got, want);
  }
  return 0;
}
