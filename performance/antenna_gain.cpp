#include "performance/antenna_gain.h"

#include <cmath>

#include "performance/decibels.h"

namespace {
// Square degrees per unit gain for practical antennas (the whole sphere is
// 41253; the smaller figure allows for side lobes and losses).
constexpr double kBeamConstant = 32027;
}  // namespace

double BeamWidthOfGain(double gainDbi) { return std::sqrt(kBeamConstant / std::pow(10.0, gainDbi / 10)); }

std::optional<double> GainOfBeamWidths(double ePlaneDeg, double hPlaneDeg) {
  if (!(ePlaneDeg > 0) || !(hPlaneDeg > 0)) return std::nullopt;
  return Decibels(kBeamConstant / (ePlaneDeg * hPlaneDeg));
}
