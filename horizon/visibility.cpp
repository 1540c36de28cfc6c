#include "horizon/visibility.h"

#include <algorithm>
#include <cmath>

double HomeElevationDeg(const OperatorSky& sky, double trueElDeg) {
  return sky.refraction ? sky.refraction->ApparentFromTrue(trueElDeg) : trueElDeg;
}

double PointingElevationDeg(const OperatorSky& sky, double trueElDeg) {
  return std::min(HomeElevationDeg(sky, trueElDeg), sky.antennaMaxEl);
}

double HorizonElevationDeg(const OperatorSky& sky, double azimuthDeg) {
  return sky.profile ? sky.profile->ElevationAt(azimuthDeg) : std::nan("");
}

MinuteVisibility VisibilityOf(const OperatorSky& sky, double homeTrueElDeg, double homeAzimuthDeg, double dxTrueElDeg) {
  MinuteVisibility v;
  const double homeEl = HomeElevationDeg(sky, homeTrueElDeg);
  if (sky.profile && homeEl < sky.profile->ElevationAt(homeAzimuthDeg)) v.home = false;
  if (sky.antennaMaxEl < 90 && homeEl > sky.antennaMaxEl) v.home = false;
  // At 0 the tables' own rule (the Moon above the horizon seen from the
  // Earth's centre) stays the DX station's only one: a topocentric test
  // would drop the minutes where parallax takes the Moon just below 0.
  if (sky.dxMinEl > 0 && dxTrueElDeg < sky.dxMinEl) v.dx = false;
  return v;
}
