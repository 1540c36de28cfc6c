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

DegradationReference DegradationReferenceNow() { return {ColdestSky(), ReceiverTemperature(state.Rx_NF)}; }

double DegradationDb(double ro, double skyK) { return DegradationDb(ro, skyK, DegradationReferenceNow()); }

double DegradationDb(double ro, double skyK, const DegradationReference& reference) {
  const double receiver = reference.receiverK;
  double db = 40 * std::log10(std::max(ro, PerigeeDistance()) / PerigeeDistance());
  const double best = reference.coldestSky + receiver;
  const double now = skyK + receiver;
  if (best > 0 && now > best) db += 10 * std::log10(now / best);
  return std::isfinite(db) ? db : 0;
}
