#pragma once
// The number conversions of the command line and the planet-count prompt. Both skip
// leading blanks and then need the number to make up the whole rest of the text: an empty
// text, a character after the number or a missing digit fails. They never throw, never
// allocate and do not depend on the locale. On failure value is left as it was.
#include <cstdint>
#include <string_view>

#include "base/real.h"

// An optional "+" or "-" and decimal digits, or "$" and hexadecimal digits (either case).
// A number outside -32768..32767 fails.
bool ConvertInteger(std::string_view text, int16_t& value);

// An optional sign, decimal digits with an optional fraction after "." (digits on both
// sides of the point) and an optional exponent after "E" or "e" with an optional sign.
// A number beyond the range of Real (overflow, or a non-zero value that rounds to 0) fails.
bool ConvertReal(std::string_view text, Real& value);

// The shortest decimal that ConvertReal reads back as exactly value ("0.5", "1e+20",
// "0.47123889803846897"), written into out; a value that is no number or infinite writes "0".
// The program never changes the C locale, so the point is always ".".
std::size_t WriteReal(Real value, char* out, std::size_t capacity);
