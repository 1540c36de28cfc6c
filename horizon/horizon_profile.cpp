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
