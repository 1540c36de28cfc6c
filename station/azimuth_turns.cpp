#include "station/azimuth_turns.h"

#include <algorithm>
#include <cmath>

namespace {
// The step from a to b the shorter way round, (-180, 180].
double Step(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

double NearestInRange(double az, double near, const AzimuthRange& range) {
  // Every turn of az within the range, and the one closest to `near`.
  double first = az + 360 * std::ceil((range.lo - az) / 360);
  double best = first;
  for (double a = first; a <= range.hi; a += 360)
    if (std::fabs(a - near) < std::fabs(best - near)) best = a;
  return best;
}

std::vector<double> UnwrapPath(const std::vector<double>& azimuths) {
  std::vector<double> path;
  path.reserve(azimuths.size());
  for (double a : azimuths) path.push_back(path.empty() ? a : path.back() + Step(path.back(), a));
  return path;
}

TurnChoice ChooseTurn(const std::vector<double>& passAzimuths, const AzimuthRange& range,
                      std::optional<double> antennaAz) {
  if (passAzimuths.empty()) return {};
  const std::vector<double> path = UnwrapPath(passAzimuths);
  const auto [low, high] = std::minmax_element(path.begin(), path.end());
  const double near = antennaAz ? *antennaAz : NearestInRange(path.front(), range.lo, range);
  std::optional<double> fitting, any;
  // Each turn k puts the path at path + 360 k.
  const int kFrom = static_cast<int>(std::floor((range.lo - path.front()) / 360)) - 1;
  const int kTo = static_cast<int>(std::ceil((range.hi - path.front()) / 360)) + 1;
  for (int k = kFrom; k <= kTo; ++k) {
    const double start = path.front() + 360.0 * k;
    if (start < range.lo || start > range.hi) continue;
    auto closer = [&](const std::optional<double>& best) {
      return !best || std::fabs(start - near) < std::fabs(*best - near);
    };
    if (closer(any)) any = start;
    const bool fits = *low + 360.0 * k >= range.lo && *high + 360.0 * k <= range.hi;
    if (fits && closer(fitting)) fitting = start;
  }
  if (fitting) return {*fitting, true};
  return {any.value_or(NearestInRange(path.front(), near, range)), false};
}

void TurnKeeper::Plan(double startAz, int64_t fromMicros, int64_t toMicros) {
  plan_ = Pass{startAz, fromMicros, toMicros};
  inPass_ = false;
}

double TurnKeeper::Azimuth(double az, int64_t nowMicros, const AzimuthRange& range) {
  double out;
  if (plan_ && nowMicros < plan_->from) {
    // Before the pass: on the turn it starts on, ready for the rise.
    out = NearestInRange(az, plan_->startAz, range);
    inPass_ = false;
  } else if (plan_ && nowMicros <= plan_->to && (!inPass_ || !last_)) {
    out = NearestInRange(az, plan_->startAz, range);
    inPass_ = true;
  } else if (last_) {
    // In the pass (or with no pass planned): on from the last azimuth, and
    // round only at a stop.
    out = *last_ + Step(*last_, az);
    if (out < range.lo || out > range.hi) out = NearestInRange(az, *last_, range);
  } else {
    out = NearestInRange(az, range.lo, range);
  }
  if (plan_ && nowMicros > plan_->to) plan_.reset();
  last_ = out;
  return out;
}

void TurnKeeper::Forget() {
  plan_.reset();
  last_.reset();
  inPass_ = false;
}
