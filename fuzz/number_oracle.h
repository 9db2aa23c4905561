#pragma once
// What the command line's and the prompt's numbers should give, worked out from the rule
// that driver/number_conversion.h and the README state, by other means than the program's:
// std::from_chars for the integers; for the reals a state machine for the shape and exact
// arithmetic on whole numbers of any size for the nearest double, so that neither strtod
// nor the program's way of using it is taken on trust.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Blanks, then "+" or "-" and decimal digits, or "$" and hexadecimal digits, making up all
// the rest, within -32768..32767.
inline std::optional<int16_t> OracleInteger(std::string_view text) {
  text = WithoutLeadingBlanks(text);
  int base = 10;
  bool negative = false;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // An unsigned type: from_chars then takes no sign of its own.
  uint64_t magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  if (text.empty() || stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range || magnitude > 32768) return std::nullopt;
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(value);
}

// Blanks, then [+-] digits [. digits] [(E|e) [+-] digits] making up all the rest.
inline bool RealShape(std::string_view text) {
  enum { kStart, kSign, kWhole, kPoint, kFraction, kE, kExponentSign, kExponent, kBad };
  int state = kStart;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool e = c == 'e' || c == 'E';
    switch (state) {
      case kStart: state = sign ? kSign : digit ? kWhole : kBad; break;
      case kSign: state = digit ? kWhole : kBad; break;
      case kWhole: state = digit ? kWhole : c == '.' ? kPoint : e ? kE : kBad; break;
      case kPoint: state = digit ? kFraction : kBad; break;
      case kFraction: state = digit ? kFraction : e ? kE : kBad; break;
      case kE: state = sign ? kExponentSign : digit ? kExponent : kBad; break;
      case kExponentSign: state = digit ? kExponent : kBad; break;
      case kExponent: state = digit ? kExponent : kBad; break;
      default: return false;
    }
  }
  return state == kWhole || state == kFraction || state == kExponent;
}

// A whole number of any size, 32 bits a limb, the lowest first, no leading zero limbs.
struct OracleNatural {
  std::vector<uint32_t> limbs;

  void MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : limbs) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<uint32_t>(carry));
  }

  void MultiplyByPowerOfTen(int64_t exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(10, 0);
  }

  void ShiftLeft(int64_t bits) {
    if (limbs.empty() || bits <= 0) return;
    limbs.insert(limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
    const int rest = static_cast<int>(bits % 32);
    if (rest == 0) return;
    uint32_t carry = 0;
    for (uint32_t& limb : limbs) {
      const uint32_t next = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) limbs.push_back(carry);
  }

  int64_t BitLength() const {
    if (limbs.empty()) return 0;
    return static_cast<int64_t>(limbs.size() - 1) * 32 + std::bit_width(limbs.back());
  }

  friend int Compare(const OracleNatural& a, const OracleNatural& b) {
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (std::size_t i = a.limbs.size(); i-- > 0;) {
      if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    }
    return 0;
  }

  // this -= smaller
  void Subtract(const OracleNatural& smaller) {
    int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs.size(); ++i) {
      const int64_t below = i < smaller.limbs.size() ? smaller.limbs[i] : 0;
      int64_t difference = int64_t{limbs[i]} - below - borrow;
      borrow = difference < 0 ? 1 : 0;
      if (difference < 0) difference += int64_t{1} << 32;
      limbs[i] = static_cast<uint32_t>(difference);
    }
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
};

// The whole part of numerator / denominator, known to be below 2^55; numerator keeps the
// remainder.
inline uint64_t OracleSmallQuotient(OracleNatural& numerator, const OracleNatural& denominator) {
  uint64_t quotient = 0;
  for (int bit = 54; bit >= 0; --bit) {
    OracleNatural shifted = denominator;
    shifted.ShiftLeft(bit);
    if (Compare(shifted, numerator) <= 0) {
      numerator.Subtract(shifted);
      quotient |= uint64_t{1} << bit;
    }
  }
  return quotient;
}

// The double nearest to digits x 10^exponent (digits a whole number in decimal, not zero,
// without leading zeros), halves to even; nothing when that is beyond the doubles: 2^1024
// or more, or 0.
inline std::optional<double> OracleNearestDouble(std::string_view digits, int64_t exponent) {
  const auto length = static_cast<int64_t>(digits.size());
  if (length - 1 + exponent >= 309) return std::nullopt;  // at least 10^309
  if (length + exponent <= -324) return std::nullopt;     // below 10^-324, half the least
  OracleNatural numerator, denominator;
  for (std::size_t at = 0; at < digits.size(); at += 9) {
    const std::string_view chunk = digits.substr(at, 9);
    uint32_t value = 0;
    uint32_t scale = 1;
    for (const char c : chunk) {
      value = value * 10 + static_cast<uint32_t>(c - '0');
      scale *= 10;
    }
    numerator.MultiplyAdd(scale, value);
  }
  denominator.limbs = {1};
  if (exponent >= 0) {
    numerator.MultiplyByPowerOfTen(exponent);
  } else {
    denominator.MultiplyByPowerOfTen(-exponent);
  }
  // The value is numerator / denominator = q x 2^-shift with q a 53-bit mantissa: the
  // shift that puts the quotient in [2^52, 2^53), or 1074 for the subnormals below.
  const int64_t roughLog2 = numerator.BitLength() - denominator.BitLength();
  int64_t shift = 53 - roughLog2;
  for (;;) {
    shift = std::min<int64_t>(shift, 1074);
    const int64_t used = shift;
    OracleNatural scaled = numerator;
    OracleNatural below = denominator;
    scaled.ShiftLeft(used);
    below.ShiftLeft(-used);
    uint64_t q = OracleSmallQuotient(scaled, below);
    if (q >= uint64_t{1} << 53) {
      --shift;
      continue;
    }
    if (q < uint64_t{1} << 52 && shift < 1074) {
      ++shift;
      continue;
    }
    // scaled is the remainder now: compare it with half the divisor.
    scaled.ShiftLeft(1);
    const int half = Compare(scaled, below);
    if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
    if (q == 0) return std::nullopt;
    const double value = std::ldexp(static_cast<double>(q), static_cast<int>(-used));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  }
}

// The nearest double to a text of the real shape; nothing when it lies beyond the doubles
// (too large, or not zero but rounding to zero). Zero keeps its sign.
inline std::optional<double> OracleReal(std::string_view text) {
  text = WithoutLeadingBlanks(text);
  if (!RealShape(text)) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string digits;
  int64_t exponent = 0;
  std::size_t at = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) digits += text[at];
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      digits += text[at];
      --exponent;
    }
  }
  if (at < text.size()) {  // the exponent: "e" or "E", a sign perhaps, digits
    ++at;
    const bool down = text[at] == '-';
    if (text[at] == '+' || text[at] == '-') ++at;
    int64_t written = 0;
    for (; at < text.size(); ++at) {
      written = std::min<int64_t>(written * 10 + (text[at] - '0'), 1000000000);
    }
    exponent += down ? -written : written;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0 : 0.0;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<int64_t>(digits.size() - 1 - last);
  const std::optional<double> magnitude =
      OracleNearestDouble(std::string_view(digits).substr(first, last + 1 - first), exponent);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}
