#include "console/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
constexpr int kWidestField = 40;
constexpr int kMostDecimals = 15;
constexpr int kLongest = 63;  // what a field may hold; longer texts are cut there

// digits right-aligned in a field of width characters, padded with blanks or
// with zeros after the sign; a negative width left-aligns them in -width
// blanks, as printf does. Cut to kLongest characters.
std::string Padded(std::string_view digits, int width, char fill) {
  std::string out;
  const size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
  const size_t pad = digits.size() < wanted ? wanted - digits.size() : 0;
  out.reserve(digits.size() + pad);
  if (width < 0) {
    out.append(digits);
    out.append(pad, ' ');
  } else if (fill == '0' && !digits.empty() && digits[0] == '-') {
    out.push_back('-');
    out.append(pad, '0');
    out.append(digits.substr(1));
  } else {
    out.append(pad, fill);
    out.append(digits);
  }
  if (out.size() > kLongest) out.resize(kLongest);
  return out;
}
}  // namespace

// std::to_chars with a precision gives the digits printf gives: the exact
// binary value rounded, ties to even, and the sign of -0 kept.
std::string FmtReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (width < 0) width = 0;
  if (width > kWidestField) width = kWidestField;
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  char buf[kLongest + 1];
  const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (error == std::errc{}) return Padded(std::string_view(buf, static_cast<size_t>(end - buf)), width, ' ');
  // A number too long for a field: the C library cuts it the same way.
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

std::string FmtInt(long value, int width) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Padded(std::string_view(buf, static_cast<size_t>(end - buf)), width > 20 ? 20 : width, ' ');
}

std::string FmtZero(long value, int digits) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return Padded(std::string_view(buf, static_cast<size_t>(end - buf)), digits > 20 ? 20 : digits, '0');
}
