#include "performance/decibels.h"

#include <cmath>

namespace {
// ln(10) / 10 to seven digits: turns decibels into the exponent of e.
constexpr double kDecibelExponent = 0.2302585;
}  // namespace

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> Decibels(double ratio) {
  if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
  return Finite(10 * std::log(ratio) / std::log(10.0));
}

double RatioOfDecibels(double dB) { return std::exp(dB * kDecibelExponent); }
