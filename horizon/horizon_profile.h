#pragma once
// The operator's own horizon: the elevation of the trees, roofs and hills
// round the home station at a few azimuths, with straight lines between them
// going round through north.
#include <array>
#include <vector>

struct HorizonPoint {
  double azimuthDeg = 0;    // 0 to 360, from north through east
  double elevationDeg = 0;  // -5 to 90
};

class HorizonProfile {
 public:
  // At least one point, in any order. Several points at one azimuth make a
  // vertical edge there (a wall), taken in the order given.
  explicit HorizonProfile(std::vector<HorizonPoint> points);

  // The horizon's elevation at an azimuth (degrees, any turn): linear in
  // azimuth between the neighbouring points, across north too; one point is a
  // flat horizon. On a point's azimuth it is the highest point there.
  double ElevationAt(double azimuthDeg) const;

  // The points by azimuth.
  const std::vector<HorizonPoint>& Points() const { return points_; }

  // The lowest and the highest elevation anywhere round the profile (those of
  // its points): a Moon above the highest clears it whatever its azimuth.
  double Lowest() const { return lowest_; }
  double Highest() const { return highest_; }

  // Bounds of the profile over the arc of azimuths within halfWidthDeg of
  // azimuthDeg (0 to 180; wider is the whole round): never below its highest
  // (or above its lowest) elevation there, and at most a whole degree's
  // worth of azimuth wider. Constant time, for a search that asks often.
  double HighestWithin(double azimuthDeg, double halfWidthDeg) const;
  double LowestWithin(double azimuthDeg, double halfWidthDeg) const;

 private:
  // The profile's extremes over each whole degree of azimuth, and over runs
  // of 2, 4, 8 ... of them from each degree on (round north).
  static constexpr int kDegrees = 360, kLevels = 9;  // 2^8 = 256 < 360 <= 512
  using Runs = std::array<std::array<double, kDegrees>, kLevels>;
  void BuildRuns();
  double Extreme(const Runs& runs, double azimuthDeg, double halfWidthDeg, bool highest) const;

  std::vector<HorizonPoint> points_;
  double lowest_ = 0, highest_ = 0;
  Runs highRuns_{}, lowRuns_{};
};
