/*
 * Checks the two number conversions against tables of texts, where an empty optional stands for a
 * text that must be refused. The output variable is preloaded with 1234 before a call, so one
 * comparison per row covers both outcomes: the converted number on success, the untouched 1234 on
 * failure. A last test compares reals exactly with source literals, without a tolerance.
 */
#include "driver/number_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

struct IntegerCase {
  std::string_view text;
  std::optional<int16_t> value;  // nothing: the conversion fails
};

TEST(ConvertInteger, DecimalOrDollarHexMakingUpTheWholeRestAfterLeadingBlanks) {
  // The ends of int16_t are tried from both sides: 32767, $7FFF and -32768 convert, while 32768,
  // -32769 and $8000 fail instead of wrapping, so hex is read as a number and not as a bit
  // pattern.
  const IntegerCase cases[] = {
      {"9", 9},         {"  14", 14},     {"+3", 3},          {"-2", -2},
      {"007", 7},       {"-0", 0},        {"$A", 10},         {"$ff", 255},
      {"$7FFF", 32767}, {"32767", 32767}, {"-32768", -32768}, {"00000000000000000001", 1},
      {"", {}},         {"   ", {}},      {"3 ", {}},         {"3x", {}},
      {"x3", {}},       {"+", {}},        {"-", {}},          {"$", {}},
      {"$G", {}},       {"-$5", {}},      {"$-5", {}},        {"+-5", {}},
      {"1.0", {}},      {"1e2", {}},      {"\t3", {}},        {"3\n", {}},
      {"32768", {}},    {"-32769", {}},   {"$8000", {}},      {"99999999999999999999", {}},
  };
  for (const IntegerCase& c : cases) {
    int16_t value = 1234;
    const bool converted = ConvertInteger(c.text, value);
    EXPECT_EQ(converted, c.value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value.value_or(1234)) << '"' << c.text << "\": failure leaves value alone";
  }
}

struct RealCase {
  std::string_view text;
  std::optional<Real> value;
};

TEST(ConvertReal, DecimalNotationWithFractionAndExponentMakingUpTheWholeRest) {
  // The range ends between 1e308, which a double holds, and 1e400, which must fail instead of
  // becoming infinity.
  const RealCase cases[] = {
      {"1", 1.0},     {"2.5", 2.5},     {"  -0.25", -0.25}, {"+10", 10.0},  {"1e3", 1000.0},
      {"1E-2", 0.01}, {"2.5e+1", 25.0}, {"0", 0.0},         {"12.0", 12.0}, {"1e308", 1e308},
      {"", {}},       {" ", {}},        {"abc", {}},        {"$A", {}},     {"1 ", {}},
      {"1x", {}},     {".5", {}},       {"5.", {}},         {"1e", {}},     {"1e+", {}},
      {"e5", {}},     {"--1", {}},      {"+-1", {}},        {"inf", {}},    {"nan", {}},
      {"0x10", {}},   {"1,5", {}},      {"1e400", {}},      {"1.2.3", {}},  {"-", {}},
  };
  for (const RealCase& c : cases) {
    Real value = 1234;
    const bool converted = ConvertReal(c.text, value);
    EXPECT_EQ(converted, c.value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value.value_or(1234)) << '"' << c.text << '"';
  }
}

// The nearest Real, as a decimal literal in the source gives it.
TEST(ConvertReal, GivesTheNearestReal) {
  Real value = 0;
  ASSERT_TRUE(ConvertReal("0.1", value));
  EXPECT_EQ(value, 0.1);
  ASSERT_TRUE(ConvertReal("6.67e-11", value));
  EXPECT_EQ(value, 6.67e-11);
  ASSERT_TRUE(ConvertReal("-0", value));
  // -0 compares equal to 0, so an equality check would miss a lost sign.
  EXPECT_TRUE(std::signbit(value));
}

}  // namespace
