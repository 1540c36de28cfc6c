#pragma once
// The figures the track screen shows for one moment, for the rows of the
// command line: both stations' view of the target, the Doppler shifts at
// the band, the polarisation offset, range and range rate.
#include "cli/utc_moment.h"

struct TargetFigures {
  double az = 0, el = 0;      // home, radians; the Moon's elevation corrected for parallax
  bool haveDx = false;
  double dxAz = 0, dxEl = 0;  // DX station, radians
  double ra = 0, dec = 0, gha = 0;  // radians
  bool moon = false;          // the figures below apply to the Moon only
  double echoHz = 0, dxHz = 0;      // the home station's own echo, home to DX
  double polOffset = 0;             // degrees in (-90, 90]
  double rangeKm = 0;               // home station to the Moon
  double rangeRate = 0, dxRangeRate = 0;  // m/s, positive while the distance grows
  double skyK = 0;                  // sky temperature behind the Moon
};

// The Moon for both stations at the moment of DN and GM (GS set), without
// touching the table's own values of the row; the observer is the home
// station again afterwards.
TargetFigures MoonForBothStations(bool haveDx);

// Source (1 Moon, 2 Sun, or a fixed source number) at the UTC moment, with
// the track screen's own calculation.
TargetFigures TargetAt(int source, const UtcMoment& utc, bool haveDx);

// Distance from a station to the Moon (km) from the Moon's distance from
// the Earth's centre in mean distances (RO) and its elevation there.
double TopocentricRangeKm(double ro, double elevation);

// A polarisation offset P1 - PO (radians) as degrees folded into (-90, 90],
// as the screens fold it but without their rounding.
double FoldedOffsetDegrees(double po);

// Radial velocity (m/s) from a Doppler shift of the station's own echo.
double RangeRateOfEcho(double echoHz);
