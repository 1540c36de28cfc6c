// Numbers in fields: rounding of the exact binary value with ties to even,
// the sign of -0, padding, and agreement with the C library's printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "console/format.h"

namespace {

struct RealCase {
  double value;
  int width, decimals;
  const char* text;
};

TEST(FmtRealTest, RoundsTheBinaryValueWithTiesToEven) {
  const RealCase cases[] = {
      {0.125, 0, 2, "0.12"},    // an exact tie goes to the even digit
      {0.375, 0, 2, "0.38"},
      {2.5, 0, 0, "2"},
      {3.5, 0, 0, "4"},
      {-2.5, 3, 0, " -2"},
      {1.005, 0, 2, "1.00"},    // 1.00499999999999989...
      {2.675, 6, 2, "  2.67"},  // 2.67499999999999982...
      {359.995, 6, 2, "360.00"},
      {-0.0, 4, 1, "-0.0"},     // the sign of zero stays
      {-0.04, 5, 1, " -0.0"},   // so does that of a value rounded to zero
      {0.04, 5, 1, "  0.0"},
      {12.3456, 6, 2, " 12.35"},
      {-71.07, 0, 1, "-71.1"},
      {123456.0, 3, 0, "123456"},  // a field too narrow grows
      {1e20, 0, 0, "100000000000000000000"},
      {std::nan(""), 5, 2, " 0.00"},
      {std::numeric_limits<double>::infinity(), 0, 1, "0.0"},
      {7.0, -3, 1, "7.0"},  // no negative widths or decimals
      {7.25, 0, -1, "7"},
  };
  for (const RealCase& c : cases)
    EXPECT_EQ(FmtReal(c.value, c.width, c.decimals), c.text) << c.value << ":" << c.width << ":" << c.decimals;
}

TEST(FmtRealTest, CutsAHugeNumberAt63Characters) {
  const std::string s = FmtReal(1e300, 0, 2);
  EXPECT_EQ(s.size(), 63u);
  EXPECT_EQ(s.substr(0, 4), "1000");
  EXPECT_EQ(FmtReal(1, 80, 0).size(), 40u);  // the widest field
}

TEST(FmtRealTest, SameTextAsTheCLibrary) {
  std::mt19937_64 rng(19);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-8, 12), width(0, 12), decimals(0, 15);
  for (int i = 0; i < 200000; ++i) {
    double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    // Every fourth value sits on a decimal tie or right beside it, and every
    // fourth is a binary fraction, which can be a tie exactly (0.125, 2.5).
    if (i % 4 == 0) v = std::round(v * 1000) / 1000 + 0.0005;
    if (i % 4 == 1) v = std::ldexp(std::round(v * 4096), -(i % 13));
    const int w = width(rng), d = decimals(rng);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%*.*f", w, d, v);
    ASSERT_EQ(FmtReal(v, w, d), expected) << v << ":" << w << ":" << d;
  }
}

TEST(AppendFixedTest, DropsTheSignOfAValueThatRoundsToZero) {
  const RealCase cases[] = {
      {-0.0, 0, 1, "0.0"},
      {-0.04, 0, 1, "0.0"},
      {-0.004, 0, 2, "0.00"},
      {-0.4, 0, 0, "0"},
      {-0.05, 0, 1, "-0.1"},  // 0.05000000000000000277... rounds away from zero
      {-10.0, 0, 0, "-10"},   // zeros after a digit are a value
      {-0.001, 0, 3, "-0.001"},
  };
  for (const RealCase& c : cases) {
    std::string out = "x=";
    AppendFixed(out, c.value, c.decimals);
    EXPECT_EQ(out, std::string("x=") + c.text) << c.value << ":" << c.decimals;
  }
}

TEST(FmtIntTest, PadsWithBlanksOrZeros) {
  EXPECT_EQ(FmtInt(42), "42");
  EXPECT_EQ(FmtInt(42, 5), "   42");
  EXPECT_EQ(FmtInt(-42, 5), "  -42");
  EXPECT_EQ(FmtInt(-42, -5), "-42  ");  // printf's left alignment
  EXPECT_EQ(FmtInt(123456, 2), "123456");
  EXPECT_EQ(FmtInt(7, 30), std::string(19, ' ') + "7");  // at most 20 wide
  EXPECT_EQ(FmtZero(5, 4), "0005");
  EXPECT_EQ(FmtZero(2001, 4), "2001");
  EXPECT_EQ(FmtZero(0, 2), "00");
  EXPECT_EQ(FmtZero(-5, 3), "-05");  // the zeros come after the sign
  EXPECT_EQ(FmtZero(12345, 2), "12345");
}

}  // namespace
