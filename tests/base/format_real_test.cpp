#include "base/format_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "base/vector.h"
#include "support/screen_text.h"

namespace {

struct Row {
  Real value;
  int16_t width;
  int16_t decimals;
  const char* text;
};

TEST(FormatReal, FixedPointFitsTheWidthByGivingUpDecimals) {
  const Row rows[] = {
      {24, 0, 0, "24"},
      {5, 2, 0, " 5"},
      {12, 2, 0, "12"},
      {123.456, 5, 1, "123.5"},
      {1, 7, 4, " 1.0000"},
      {100.5, 7, 4, "100.500"},    // one decimal given up
      {100000, 7, 4, "100000.0"},  // stops at one decimal, one character too wide
      {-0.01, 5, 1, " -0.0"},      // the minus sign is kept
      {3.5, 11, 3, "      3.500"},
      // Halves go away from zero; below 1 the text starts with 0; width 0 pads nothing.
      {0.5, 0, 0, "1"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.125, 5, 2, " 0.13"},
      {-0.125, 5, 2, "-0.13"},
      {9.5, 0, 0, "10"},
      {99.95, 5, 1, "100.0"},  // stored just above the half
      {0.15, 4, 1, " 0.1"},    // stored just below the half: the stored value decides
      {99.75, 5, 1, " 99.8"},
      {0.25, 0, 1, "0.3"},  // width 0 still gives up decimals down to one
      {1e-7, 7, 4, " 0.0000"},
      {-0.0, 4, 1, " 0.0"},
      {86400, 0, 0, "86400"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Utf8(FormatReal(row.value, row.width, row.decimals)), row.text)
        << row.value << " " << row.width << " " << row.decimals;
  }
}

TEST(FormatReal, PowerOfTenForm) {
  const Row rows[] = {
      {0, 99, 3, "0.000∙10^0"},
      {5.975e24, 99, 3, "5.975∙10^24"},
      {86400, 99, 3, "8.640∙10^4"},
      {1000, 99, 3, "1.000∙10^3"},
      {0.5, 99, 3, "0.500∙10^0"},
      {0.05, 99, 3, "0.500∙10^-1"},
      {0.01, 99, 3, "1.000∙10^-2"},
      {9.9996, 99, 3, "10.000∙10^0"},  // the mantissa is not renormalised
      {2.2275e15, 99, 4, "2.2275∙10^15"},
      // A negative value: a minus sign before the form of its magnitude.
      {-86400, 99, 3, "-8.640∙10^4"},
      {-0.05, 99, 3, "-0.500∙10^-1"},
      {1.5e-300, 99, 2, "0.15∙10^-299"},
      {1.7e308, 99, 1, "1.7∙10^308"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Utf8(FormatReal(row.value, row.width, row.decimals)), row.text) << row.value;
  }
  EXPECT_EQ(Utf8(FormatReal(Real(Ext(Power(10, 24)) * 5.975L), 99, 3)), "5.975∙10^24");
  EXPECT_EQ(FormatReal(1000, 99, 3).View()[5], '\xF9');  // the code page 437 dot
}

TEST(FormatReal, ExactPowersOfTenKeepTheirOwnExponent) {
  for (int n = -20; n <= 22; ++n) {
    const Real value = std::stod("1e" + std::to_string(n));
    EXPECT_EQ(Utf8(FormatReal(value, 99, 3)), "1.000∙10^" + std::to_string(n));
  }
}

TEST(FormatReal, NonNumbersShowAShortWord) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
  EXPECT_EQ(Utf8(FormatReal(kNaN, 99, 3)), "NaN");
  EXPECT_EQ(Utf8(FormatReal(kInf, 99, 3)), "Inf");
  EXPECT_EQ(Utf8(FormatReal(-kInf, 99, 3)), "-Inf");
  EXPECT_EQ(Utf8(FormatReal(kNaN, 7, 4)), "    NaN");
  EXPECT_EQ(Utf8(FormatReal(-kInf, 0, 0)), "-Inf");
}

// The value's exact decimal expansion, rounded to decimals by its digits: up by one unit
// of the last kept digit when the first dropped one is 5 or more.
std::string RoundedByDigits(Real value, int decimals) {
  static char exact[1500];
  // exact[0] stays free for a carry into a new first digit.
  exact[0] = '0';
  std::snprintf(exact + 1, sizeof exact - 1, "%.1100f", std::fabs(value));
  const int point = static_cast<int>(std::strchr(exact, '.') - exact);
  const int end = decimals > 0 ? point + 1 + decimals : point;
  if (exact[point + 1 + decimals] >= '5') {
    int i = end - 1;
    for (; exact[i] == '9' || exact[i] == '.'; --i) {
      if (exact[i] == '9') exact[i] = '0';
    }
    ++exact[i];
  }
  const int first = exact[0] == '0' ? 1 : 0;
  return std::string(value < 0 ? "-" : "") + std::string(exact + first, exact + end);
}

// Values of every size from a millionth to past 10^18, with up to 22 decimals, the halves
// among them, and their neighbours a unit of the last place away.
TEST(FormatReal, FixedPointRoundsTheExactValue) {
  std::mt19937_64 draw(1);
  std::uniform_real_distribution<double> logOf(-6, 19.5);
  for (int i = 0; i < 20000; ++i) {
    const int decimals = static_cast<int>(draw() % 23);
    Real value = std::pow(10.0, logOf(draw)) * (draw() % 2 == 0 ? 1 : -1);
    if (i % 4 == 1) value = std::round(value * 8) / 8;  // halves and quarters
    if (i % 4 == 2) value = std::nextafter(std::round(value * 2) / 2, 0.0);
    if (i % 4 == 3) value = std::nextafter(std::round(value * 2) / 2, 1e300);
    const std::string text(FormatReal(value, 60, static_cast<int16_t>(decimals)).View());
    EXPECT_EQ(text.substr(text.find_first_not_of(' ')), RoundedByDigits(value, decimals))
        << value << " to " << decimals;
  }
}

// Whatever the value, width and decimals, the text stays within 255 characters.
TEST(FormatReal, HugeTextsAreBounded) {
  const Text big = FormatReal(1e300, 7, 4);
  EXPECT_EQ(big.length, 255);
  EXPECT_EQ(big.View().substr(0, 17), "10000000000000000");
  EXPECT_EQ(FormatReal(-std::numeric_limits<Real>::max(), 0, 32767).length, 255);
  const Text tiny = FormatReal(std::numeric_limits<Real>::denorm_min(), 300, 32767);
  EXPECT_EQ(tiny.length, 255);
  EXPECT_EQ(tiny.View().substr(0, 6), "0.0000");
  const Text padded = FormatReal(0.5, 5000, 32767);  // 4998 decimals fill the width exactly
  EXPECT_EQ(padded.length, 255);
  EXPECT_EQ(padded.View().substr(0, 4), "0.50");
  EXPECT_EQ(FormatReal(0.5, 32767, 0).length, 255);
  EXPECT_EQ(FormatReal(0.5, -32768, -32768).View(), "1");
  EXPECT_EQ(FormatReal(0.5, 99, 32767).length, 255);
  // The exact binary value shows through once there are decimals enough.
  EXPECT_EQ(FormatReal(0.1, 32, 30).View(), "0.100000000000000005551115123126");
}

}  // namespace
