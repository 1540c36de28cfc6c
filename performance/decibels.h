#pragma once
// Decibels and power ratios, the way the calculators convert them.
#include <optional>

// 10 log10(ratio), formed as 10 ln(ratio) / ln(10). None for a ratio that is
// not a positive finite number: its logarithm does not exist.
std::optional<double> Decibels(double ratio);

// The power ratio of a figure in decibels: exp(dB x 0.2302585).
double RatioOfDecibels(double dB);

// A finite value, or none.
std::optional<double> Finite(double value);
