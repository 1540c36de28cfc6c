#pragma once
// The figures the track screen shows for one moment, for the rows of the
// command line: both stations' view of the target, the Doppler shifts at
// the band, the polarisation offset, range and range rate.
#include <optional>

#include "astro/echo_figures.h"
#include "astro/ephemeris_model.h"
#include "cli/utc_moment.h"
#include "planner/moment_outlook.h"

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
  double ro = 0;                    // the Moon's distance, mean distances
  // The echo's spread and delay, when asked for (the DX path's with a DX station).
  std::optional<EchoFigures> echo;
  // The moment's outlook (echo, degradation, the Sun's distance), when asked for.
  std::optional<MomentOutlook> outlook;
};

// The Moon at the table's moment for the home station, and for the DX
// station too when asked: the figures a table row does not keep, with the
// echo's spread and delay when asked.
TargetFigures MoonAtTableMoment(bool withDx, bool withEcho = false);

// Source (1 Moon, 2 Sun, or a fixed source number) at the UTC moment, for
// the home station and, when there is one, the DX station; for the Moon the
// moment's outlook too when asked (the sky temperature needs the sky table).
TargetFigures TargetAt(int source, const UtcDateTime& utc, bool haveDx, bool withOutlook = false);


// A polarisation offset (radians) as degrees folded into (-90, 90], as the
// screens fold it but without their rounding.
double FoldedOffsetDegrees(double po);
