#include "console/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kWidestField = 40;
constexpr int kMostDecimals = 15;
// What a field may hold: longer texts are cut there.
constexpr size_t kLongest = 63;
constexpr size_t kLongestWhole = 31;

// digits right-aligned in a field of width characters, padded with blanks or
// with zeros after the sign; a negative width left-aligns them in -width
// blanks, as printf does. Cut to `longest` characters.
std::string Padded(std::string_view digits, int width, char fill, size_t longest = kLongest) {
  const size_t wanted = std::min(static_cast<size_t>(width < 0 ? -width : width), longest);
  if (digits.size() >= wanted) return std::string(digits.substr(0, longest));
  std::string out(wanted, ' ');
  const size_t pad = wanted - digits.size();
  if (width < 0) {
    digits.copy(out.data(), digits.size());
  } else if (fill == '0' && digits[0] == '-') {
    out[0] = '-';
    std::fill_n(out.begin() + 1, pad, '0');
    digits.substr(1).copy(out.data() + 1 + pad, digits.size() - 1);
  } else {
    std::fill_n(out.begin(), pad, fill);
    digits.copy(out.data() + pad, digits.size());
  }
  return out;
}

// "00" to "99", for writing two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The text of value rounded to `decimals` places, as printf gives it: the
// exact binary value rounded, ties to even, the sign of -0 kept. Written
// backwards so that it ends just before `end`; its first character, or null
// when the value is too large for this short way.
char* FixedDigits(double value, int decimals, char* end) {
  static constexpr uint64_t kPow10[16] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000};
  const auto bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  // |value| = mantissa * 2^-shift.
  int shift = 1074;
  if (biased != 0) {
    mantissa |= uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  if (shift <= 0) return nullptr;
  uint64_t n = 0;  // |value| * 10^decimals, rounded
  if (decimals <= 3) {
    // The product stays below 2^63: plain 64-bit arithmetic will do.
    const uint64_t scaled = mantissa * kPow10[decimals];
    if (shift < 64) {
      n = scaled >> shift;
      const uint64_t rest = scaled - (n << shift);
      const uint64_t half = uint64_t{1} << (shift - 1);
      if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    }
  } else {
    __extension__ using u128 = unsigned __int128;  // the product needs up to 103 bits
    const u128 scaled = u128{mantissa} * kPow10[decimals];
    u128 whole = 0;
    if (shift < 128) {
      whole = scaled >> shift;
      const u128 rest = scaled - (whole << shift);
      const u128 half = u128{1} << (shift - 1);
      if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    }
    if (whole > UINT64_MAX) return nullptr;
    n = static_cast<uint64_t>(whole);
  }
  // The digits from the last, two at a time, with the point after `decimals`
  // of them and at least one before it.
  char* p = end;
  int fraction = decimals;
  for (; fraction >= 2; fraction -= 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
    n /= 100;
  }
  if (fraction == 1) {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  if (decimals > 0) *--p = '.';
  for (; n >= 100; n /= 100) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (bits >> 63) *--p = '-';
  return p;
}
}  // namespace

std::string FmtReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::clamp(decimals, 0, kMostDecimals);
  width = std::clamp(width, 0, kWidestField);
  char buf[kLongest + 1];
  // The short way: the digits at the end of the buffer, the blanks in front
  // of them, and the text made in one go.
  char* const end = buf + sizeof buf;
  if (char* first = FixedDigits(value, decimals, end)) {
    while (end - first < width) *--first = ' ';
    return std::string(first, end);
  }
  // std::to_chars with a precision gives the same digits for larger values.
  const auto [last, error] = std::to_chars(buf, end, value, std::chars_format::fixed, decimals);
  if (error == std::errc{}) return Padded(std::string_view(buf, static_cast<size_t>(last - buf)), width, ' ');
  // A number too long for a field: the C library cuts it the same way.
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

void AppendReal(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::clamp(decimals, 0, kMostDecimals);
  char buf[kLongest + 1];
  char* const end = buf + sizeof buf;
  if (const char* first = FixedDigits(value, decimals, end)) {
    out.append(first, static_cast<size_t>(end - first));
    return;
  }
  out += FmtReal(value, 0, decimals);
}

void AppendFixed(std::string& out, double value, int decimals) {
  const size_t start = out.size();
  AppendReal(out, value, decimals);
  if (out[start] != '-') return;
  for (size_t i = start + 1; i < out.size(); ++i)
    if (out[i] != '0' && out[i] != '.') return;
  out.erase(start, 1);  // a negative value that rounds to zero
}

std::string FmtInt(long value, int width) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Padded(std::string_view(buf, static_cast<size_t>(end - buf)), std::min(width, 20), ' ', kLongestWhole);
}

std::string FmtZero(long value, int digits) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Padded(std::string_view(buf, static_cast<size_t>(end - buf)), std::min(digits, 20), '0', kLongestWhole);
}
