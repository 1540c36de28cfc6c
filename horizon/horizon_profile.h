#pragma once
// The operator's own horizon: the elevation of the trees, roofs and hills
// round the home station at a few azimuths, with straight lines between them
// going round through north.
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

 private:
  std::vector<HorizonPoint> points_;
  double lowest_ = 0, highest_ = 0;
};
