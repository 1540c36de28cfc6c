#include "shared/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

struct Example {
  double value;
  std::array<uint8_t, 6> bytes;
};

// The file form of a few values, worked out by hand from the layout.
const Example kExamples[] = {
    {0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {-1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
    {0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {10.0, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}},
    {9.2, {0x84, 0x33, 0x33, 0x33, 0x33, 0x13}},
    {99.9, {0x87, 0xCD, 0xCC, 0xCC, 0xCC, 0x47}},
    {1440.0, {0x8B, 0x00, 0x00, 0x00, 0x00, 0x34}},
};

TEST(Real48, EncodesTheWorkedExamples) {
  for (const auto& ex : kExamples) EXPECT_EQ(Real48Encode(ex.value), ex.bytes) << ex.value;
}

TEST(Real48, DecodesTheWorkedExamples) {
  for (const auto& ex : kExamples) {
    // 9.2 and 99.9 are not exact in 39 bits: within half a unit of the last place.
    const double tol = std::ldexp(std::fabs(ex.value), -40);
    EXPECT_NEAR(Real48Decode(ex.bytes.data()), ex.value, tol) << ex.value;
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverTheOtherBytes) {
  const uint8_t junk[6] = {0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF};
  EXPECT_EQ(Real48Decode(junk), 0.0);
}

TEST(Real48, LargestAndSmallestExponents) {
  // e = 255, f = all ones: (2 - 2^-39) * 2^126.
  const uint8_t largest[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(Real48Decode(largest), std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  EXPECT_EQ(Real48Encode(Real48Decode(largest)), std::to_array(largest));
  const uint8_t largest_neg[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Real48Decode(largest_neg), -std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  // e = 1, f = 0: 2^-128, the smallest non-zero value.
  const uint8_t smallest[6] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Real48Decode(smallest), std::ldexp(1.0, -128));
  EXPECT_EQ(Real48Encode(std::ldexp(1.0, -128)), std::to_array(smallest));
}

TEST(Real48, OutOfRangeClampsAndTooSmallGoesToZero) {
  const std::array<uint8_t, 6> largest = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const std::array<uint8_t, 6> largest_neg = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const std::array<uint8_t, 6> zero{};
  EXPECT_EQ(Real48Encode(1e300), largest);
  EXPECT_EQ(Real48Encode(-1e300), largest_neg);
  EXPECT_EQ(Real48Encode(std::numeric_limits<double>::infinity()), largest);
  EXPECT_EQ(Real48Encode(-std::numeric_limits<double>::infinity()), largest_neg);
  EXPECT_EQ(Real48Encode(std::numeric_limits<double>::quiet_NaN()), zero);
  EXPECT_EQ(Real48Encode(1e-300), zero);
  EXPECT_EQ(Real48Encode(std::numeric_limits<double>::denorm_min()), zero);
  EXPECT_EQ(Real48Encode(-0.0), zero);
  EXPECT_EQ(Real48Encode(std::ldexp(1.0, -129)), zero);
}

TEST(Real48, RoundsToNearestWithCarryIntoTheExponent) {
  // Just below 2: the fraction rounds up to 2^39, so the value becomes 2 exactly.
  const double just_below_two = 2.0 - std::ldexp(1.0, -45);
  EXPECT_EQ(Real48Encode(just_below_two), (std::array<uint8_t, 6>{0x82, 0, 0, 0, 0, 0}));
  // One and a third of a unit in the last place rounds down, two thirds rounds up.
  const double ulp = std::ldexp(1.0, -39);
  EXPECT_EQ(Real48Decode(Real48Encode(1.0 + ulp / 3).data()), 1.0);
  EXPECT_EQ(Real48Decode(Real48Encode(1.0 + 2 * ulp / 3).data()), 1.0 + ulp);
}

TEST(Real48, RandomBytesRoundTripExactly) {
  std::mt19937_64 rng(20010501);
  for (int i = 0; i < 20000; ++i) {
    std::array<uint8_t, 6> b{};
    const uint64_t r = rng();
    for (int k = 0; k < 6; ++k) b[k] = static_cast<uint8_t>(r >> (8 * k));
    if (b[0] == 0) b = {};  // zero has one canonical form
    EXPECT_EQ(Real48Encode(Real48Decode(b.data())), b);
  }
}

TEST(Real48, RandomDoublesComeBackWithinHalfAUnit) {
  std::mt19937_64 rng(9);
  std::uniform_real_distribution<double> mant(1.0, 2.0);
  std::uniform_int_distribution<int> expo(-120, 120);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::ldexp(mant(rng), expo(rng)) * ((i & 1) ? -1 : 1);
    const double back = Real48Decode(Real48Encode(v).data());
    EXPECT_LE(std::fabs(back - v), std::ldexp(std::fabs(v), -40)) << v;
    // Encoding the decoded value again is exact.
    EXPECT_EQ(Real48Encode(back), Real48Encode(v));
  }
}

}  // namespace
