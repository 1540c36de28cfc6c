#include "performance/budget_bands.h"

#include <array>

namespace {
constexpr std::array<BudgetBand, 9> kBands{{
    {"    50 MHz", 242, 2200},
    {"   144 MHz", 251.5, 290},
    {"   432 MHz", 261, 50},
    {"  1296 MHz", 270.5, 50},
    {"  2304 MHz", 275.5, 50},
    {"  3300 MHz", 278.6, 50},
    {"  5600 MHz", 283.3, 50},
    {" 10000 MHz", 288.3, 50},
    {" 24000 MHz", 295.9, 50},
}};
constexpr int kFirst = 1;
constexpr int kLast = static_cast<int>(kBands.size());
}  // namespace

std::optional<BudgetBand> BudgetBandOf(int B) {
  if (B < kFirst || B > kLast) return std::nullopt;
  return kBands[static_cast<size_t>(B - kFirst)];
}

int NextBand(int B) { return (B >= kFirst - 1 && B < kLast) ? B + 1 : kFirst; }

int PreviousBand(int B) { return (B > kFirst && B <= kLast) ? B - 1 : kLast; }
