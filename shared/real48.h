#pragma once
// The 6-byte real of the data files: exponent byte, 39-bit fraction (least
// significant byte first), sign in bit 7 of the last byte; no infinities.
#include <array>
#include <cmath>
#include <cstdint>

namespace real48_detail {

constexpr int kBias = 129;
constexpr uint64_t kFractionOne = uint64_t{1} << 39;  // 2^39
constexpr uint64_t kFractionMax = kFractionOne - 1;

inline std::array<uint8_t, 6> Pack(int exponent, uint64_t fraction, bool negative) {
  std::array<uint8_t, 6> out{};
  out[0] = static_cast<uint8_t>(exponent);
  for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  if (negative) out[5] |= 0x80;
  return out;
}

}  // namespace real48_detail

// Rounds to the nearest representable value. Values too large for the form
// (and infinities) become the largest value of their sign; zero, values too
// small for the form and not-a-number become 0.
inline std::array<uint8_t, 6> Real48Encode(double v) {
  using namespace real48_detail;
  if (std::isnan(v) || v == 0.0) return {};
  const bool negative = std::signbit(v);
  if (std::isinf(v)) return Pack(255, kFractionMax, negative);

  // |v| = m * 2^x with m in [0.5, 1), so floor(log2 |v|) = x - 1.
  int x = 0;
  const double m = std::frexp(std::fabs(v), &x);
  int exponent = x - 1 + kBias;
  // (2m - 1) * 2^39 is exact in a double; only the rounding to a whole number loses bits.
  uint64_t fraction = static_cast<uint64_t>(std::llround(std::ldexp(2.0 * m - 1.0, 39)));
  if (fraction >= kFractionOne) {
    fraction = 0;
    ++exponent;
  }
  if (exponent > 255) return Pack(255, kFractionMax, negative);
  if (exponent < 1) return {};
  return Pack(exponent, fraction, negative);
}

// Reads six bytes; an exponent byte of 0 means 0 whatever the other bytes hold.
inline double Real48Decode(const uint8_t* six) {
  using namespace real48_detail;
  const int exponent = six[0];
  if (exponent == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= uint64_t{six[1 + i]} << (8 * i);
  fraction &= kFractionMax;
  const double magnitude =
      std::ldexp(1.0 + static_cast<double>(fraction) / static_cast<double>(kFractionOne),
                 exponent - kBias);
  return (six[5] & 0x80) ? -magnitude : magnitude;
}
