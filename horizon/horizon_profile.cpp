#include "horizon/horizon_profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {
  std::stable_sort(points_.begin(), points_.end(),
                   [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuthDeg < b.azimuthDeg; });
  for (size_t i = 0; i < points_.size(); ++i) {
    lowest_ = i == 0 ? points_[i].elevationDeg : std::min(lowest_, points_[i].elevationDeg);
    highest_ = i == 0 ? points_[i].elevationDeg : std::max(highest_, points_[i].elevationDeg);
  }
  BuildRuns();
}

void HorizonProfile::BuildRuns() {
  // Straight lines between the points: over a degree the extremes are at its
  // ends or at points within it (north's points count on both sides of it).
  for (int d = 0; d < kDegrees; ++d) {
    double hi = std::max(ElevationAt(d), ElevationAt(d + 1));
    double lo = std::min(ElevationAt(d), ElevationAt(d + 1));
    for (const HorizonPoint& p : points_) {
      const bool within = (p.azimuthDeg >= d && p.azimuthDeg <= d + 1) || (d == 0 && p.azimuthDeg == 360) ||
                          (d == kDegrees - 1 && p.azimuthDeg == 0);
      if (!within) continue;
      hi = std::max(hi, p.elevationDeg);
      lo = std::min(lo, p.elevationDeg);
    }
    highRuns_[0][static_cast<size_t>(d)] = hi;
    lowRuns_[0][static_cast<size_t>(d)] = lo;
  }
  for (int level = 1; level < kLevels; ++level) {
    const int half = 1 << (level - 1);
    for (int d = 0; d < kDegrees; ++d) {
      const auto l = static_cast<size_t>(level), i = static_cast<size_t>(d);
      const auto j = static_cast<size_t>((d + half) % kDegrees);
      highRuns_[l][i] = std::max(highRuns_[l - 1][i], highRuns_[l - 1][j]);
      lowRuns_[l][i] = std::min(lowRuns_[l - 1][i], lowRuns_[l - 1][j]);
    }
  }
}

double HorizonProfile::Extreme(const Runs& runs, double azimuthDeg, double halfWidthDeg, bool highest) const {
  if (!(halfWidthDeg < 180) || !std::isfinite(azimuthDeg)) return highest ? highest_ : lowest_;
  halfWidthDeg = std::max(halfWidthDeg, 0.0);
  // The whole degrees from the one holding the arc's start to the one
  // holding its end, round north.
  const double start = azimuthDeg - halfWidthDeg;
  const double first = std::floor(start);
  const int count = static_cast<int>(std::floor(azimuthDeg + halfWidthDeg) - first) + 1;
  if (count >= kDegrees) return highest ? highest_ : lowest_;
  int from = static_cast<int>(std::fmod(first, static_cast<double>(kDegrees)));
  if (from < 0) from += kDegrees;
  // Two runs of a power of two that overlap cover the count.
  int level = 0;
  while ((2 << level) <= count) ++level;
  const auto l = static_cast<size_t>(level);
  const auto a = static_cast<size_t>(from), b = static_cast<size_t>((from + count - (1 << level)) % kDegrees);
  return highest ? std::max(runs[l][a], runs[l][b]) : std::min(runs[l][a], runs[l][b]);
}

double HorizonProfile::HighestWithin(double azimuthDeg, double halfWidthDeg) const {
  return Extreme(highRuns_, azimuthDeg, halfWidthDeg, true);
}

double HorizonProfile::LowestWithin(double azimuthDeg, double halfWidthDeg) const {
  return Extreme(lowRuns_, azimuthDeg, halfWidthDeg, false);
}

double HorizonProfile::ElevationAt(double azimuthDeg) const {
  if (points_.empty()) return 0;
  if (points_.size() == 1) return points_.front().elevationDeg;
  double az = std::fmod(azimuthDeg, 360.0);
  if (az < 0) az += 360;
  if (!(az >= 0 && az < 360)) az = 0;  // NaN, or -0.0...1 rounded up to 360

  auto byAzimuth = [](const HorizonPoint& p, double a) { return p.azimuthDeg < a; };
  const auto first = std::lower_bound(points_.begin(), points_.end(), az, byAzimuth);
  // On a point's azimuth (north is both 0 and 360): the highest point there.
  double onPoint = -1e9;
  for (auto it = first; it != points_.end() && it->azimuthDeg == az; ++it)
    onPoint = std::max(onPoint, it->elevationDeg);
  if (az == 0 && points_.back().azimuthDeg == 360) onPoint = std::max(onPoint, points_.back().elevationDeg);
  if (onPoint > -1e9) return onPoint;

  // Between the last point before and the first point after, round north.
  HorizonPoint before = first == points_.begin() ? points_.back() : *(first - 1);
  HorizonPoint after = first == points_.end() ? points_.front() : *first;
  if (first == points_.begin()) before.azimuthDeg -= 360;
  if (first == points_.end()) after.azimuthDeg += 360;
  const double span = after.azimuthDeg - before.azimuthDeg;
  if (span <= 0) return std::max(before.elevationDeg, after.elevationDeg);
  const double t = (az - before.azimuthDeg) / span;
  return before.elevationDeg + t * (after.elevationDeg - before.elevationDeg);
}
