#include "planner/conditions.h"

#include <algorithm>
#include <cmath>

#include "performance/budget_formulas.h"
#include "shared/state.h"

namespace {
// The distance formula's constants: RO = 0.996986 / (1 + 0.0549 cos(...)).
constexpr double kDistanceScale = 0.996986;
constexpr double kDistanceSwing = 0.0549;
constexpr double kFiftyMHzScale = 7.4;
}  // namespace

double PerigeeDistance() { return kDistanceScale / (1 + kDistanceSwing); }

double ColdestSky() {
  const auto& s = state;
  const auto& T = s.B > 2 ? s.H2 : s.H1;
  double coldest = std::trunc(T[1]);
  for (size_t j = 2; j < T.size(); ++j) coldest = std::min(coldest, std::trunc(T[j]));
  return s.B == 1 ? coldest * kFiftyMHzScale : coldest;
}

double DegradationDb(double ro, double skyK) {
  const double receiver = ReceiverTemperature(state.Rx_NF);
  double db = 40 * std::log10(std::max(ro, PerigeeDistance()) / PerigeeDistance());
  const double best = ColdestSky() + receiver;
  const double now = skyK + receiver;
  if (best > 0 && now > best) db += 10 * std::log10(now / best);
  return std::isfinite(db) ? db : 0;
}
