#pragma once
// Whether the operator's own sky lets a minute count, on top of the tables'
// own horizon rule (the Moon up for both stations as seen from the Earth's
// centre): the home station's elevation at least the profile's at the Moon's
// azimuth and at most what the antenna reaches, and the DX station's at least
// what it needs. Elevations are topocentric (after parallax) and true; the
// home one is made apparent here when refraction is on.
#include "horizon/operator_sky.h"

// The home station's elevation as planning and pointing use it: apparent when
// refraction is on, the true one otherwise (degrees).
double HomeElevationDeg(const OperatorSky& sky, double trueElDeg);

// The profile's elevation at an azimuth (degrees); NaN without a profile.
double HorizonElevationDeg(const OperatorSky& sky, double azimuthDeg);

struct MinuteVisibility {
  bool home = true;  // home clears its profile and stays within the antenna's reach
  bool dx = true;    // the DX station has the elevation it needs
  bool Both() const { return home && dx; }
};

// The elevation to send an antenna to: the home elevation as planning uses
// it, never above what the antenna reaches (degrees).
double PointingElevationDeg(const OperatorSky& sky, double trueElDeg);

// The rule for one minute. With no profile and the default limits both are
// always true, so every result stays what the tables' own rule gives.
MinuteVisibility VisibilityOf(const OperatorSky& sky, double homeTrueElDeg, double homeAzimuthDeg, double dxTrueElDeg);

// Its two halves, for a caller that follows each station apart.
bool HomeVisible(const OperatorSky& sky, double homeTrueElDeg, double homeAzimuthDeg);
bool DxVisible(const OperatorSky& sky, double dxTrueElDeg);
// The home half for an elevation already made what HomeElevationDeg gives.
bool HomeVisibleAt(const OperatorSky& sky, double homeElDeg, double homeAzimuthDeg);

// Whether the sky changes anything: a profile, a limit or refraction in
// force. Without, every figure and every minute stay the tables' own.
bool ChangesAnything(const OperatorSky& sky);
