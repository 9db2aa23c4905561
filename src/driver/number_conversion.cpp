#include "driver/number_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The nearest Real to checked decimal text; false when it lies beyond the Reals (too
// large, or not zero but rounding to zero). strtod rather than std::from_chars, which not
// every standard library has for reals; the program never changes the C locale, so the
// point is always ".". Numbers come from the command line and the prompt only: a copy of
// an unusually long one may allocate.
bool NearestReal(std::string_view checked, Real& value) {
  char small[64];
  std::string large;
  const char* text = small;
  if (checked.size() < sizeof small) {
    checked.copy(small, checked.size());
    small[checked.size()] = 0;
  } else {
    large.assign(checked);
    text = large.c_str();
  }
  char* stop = nullptr;
  const double nearest = std::strtod(text, &stop);
  if (stop != text + checked.size() || !std::isfinite(nearest)) return false;
  const bool zeroDigits =
      checked.substr(0, checked.find_first_of("eE")).find_first_of("123456789") ==
      std::string_view::npos;
  if (nearest == 0 && !zeroDigits) return false;
  value = nearest;
  return true;
}

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Digits of the given base, all of the text, at least one. The magnitude saturates just
// past 32768, so a long run of digits cannot overflow.
bool ReadMagnitude(std::string_view digits, int base, int32_t& magnitude) {
  if (digits.empty()) return false;
  magnitude = 0;
  for (const char c : digits) {
    const int digit = base == 16 ? HexDigitValue(c) : (IsDigit(c) ? c - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > 32768) magnitude = 32769;
  }
  return true;
}

// The length of the run of decimal digits at the start of text.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

}  // namespace

bool ConvertInteger(std::string_view text, int16_t& value) {
  text = SkipBlanks(text);
  bool negative = false;
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int32_t magnitude = 0;
  if (!ReadMagnitude(text, base, magnitude)) return false;
  const int32_t number = negative ? -magnitude : magnitude;
  if (number < INT16_MIN || number > INT16_MAX) return false;
  value = static_cast<int16_t>(number);
  return true;
}

bool ConvertReal(std::string_view text, Real& value) {
  text = SkipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The grammar is checked here; strtod, which would also take "inf", "nan", hexadecimal
  // or a lone point, only turns the checked digits into the nearest Real.
  std::size_t at = DigitRun(text);
  if (at == 0) return false;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = DigitRun(text.substr(at + 1));
    if (fraction == 0) return false;
    at += 1 + fraction;
  }
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = DigitRun(text.substr(at));
    if (exponent == 0) return false;
    at += exponent;
  }
  if (at != text.size()) return false;

  Real magnitude = 0;
  if (!NearestReal(text, magnitude)) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}

std::size_t WriteReal(Real value, char* out, std::size_t capacity) {
  if (capacity == 0) return 0;
  if (!std::isfinite(value)) value = 0;
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = std::snprintf(out, capacity, "%.*g", digits, value);
    Real back = 0;
    if (length > 0 && static_cast<std::size_t>(length) < capacity &&
        ConvertReal(std::string_view(out, static_cast<std::size_t>(length)), back) &&
        back == value && std::signbit(back) == std::signbit(value)) {
      break;
    }
  }
  return length > 0 ? std::min(static_cast<std::size_t>(length), capacity - 1) : 0;
}
