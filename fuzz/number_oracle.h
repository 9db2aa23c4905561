#pragma once
// What the command line's and the prompt's numbers should give, worked out another way
// than the program does: the standard library's conversions (std::from_chars for the
// integers, strtod for the reals) on text whose shape is checked by a small state machine.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

// The nearest double to a text of that shape; nothing when it lies beyond the doubles
// (too large, or not zero but rounding to zero).
inline std::optional<double> OracleReal(std::string_view text) {
  text = WithoutLeadingBlanks(text);
  if (!RealShape(text)) return std::nullopt;
  const std::string copy(text);
  char* stop = nullptr;
  const double value = std::strtod(copy.c_str(), &stop);
  if (stop != copy.c_str() + copy.size()) std::abort();  // strtod reads more than the shape
  if (!std::isfinite(value)) return std::nullopt;
  const std::size_t e = copy.find_first_of("eE");
  const bool zeroDigits = copy.substr(0, e).find_first_of("123456789") == std::string::npos;
  if (value == 0 && !zeroDigits) return std::nullopt;
  return value;
}
