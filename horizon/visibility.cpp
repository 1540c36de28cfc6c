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

bool HomeVisible(const OperatorSky& sky, double homeTrueElDeg, double homeAzimuthDeg) {
  return HomeVisibleAt(sky, HomeElevationDeg(sky, homeTrueElDeg), homeAzimuthDeg);
}

bool HomeVisibleAt(const OperatorSky& sky, double homeEl, double homeAzimuthDeg) {
  if (sky.profile && homeEl < sky.profile->ElevationAt(homeAzimuthDeg)) return false;
  return !(sky.antennaMaxEl < 90 && homeEl > sky.antennaMaxEl);
}

bool DxVisible(const OperatorSky& sky, double dxTrueElDeg) {
  // At 0 the tables' own rule (the Moon above the horizon seen from the
  // Earth's centre) stays the DX station's only one: a topocentric test
  // would drop the minutes where parallax takes the Moon just below 0.
  return !(sky.dxMinEl > 0 && dxTrueElDeg < sky.dxMinEl);
}

MinuteVisibility VisibilityOf(const OperatorSky& sky, double homeTrueElDeg, double homeAzimuthDeg, double dxTrueElDeg) {
  return {.home = HomeVisible(sky, homeTrueElDeg, homeAzimuthDeg), .dx = DxVisible(sky, dxTrueElDeg)};
}

bool ChangesAnything(const OperatorSky& sky) {
  return sky.profile || sky.refraction || sky.antennaMaxEl < 90 || sky.dxMinEl > 0;
}
