#pragma once
// The figures the track screen shows for one moment, for the rows of the
// command line: both stations' view of the target, the Doppler shifts at
// the band, the polarisation offset, range and range rate.
#include <optional>

#include "astro/echo_figures.h"
#include "astro/moment.h"
#include "cli/utc_moment.h"
#include "planner/moment_outlook.h"

// The Moon's figures (for another target the positions alone: az, el, dxAz,
// dxEl, ra, dec, gha), and what the command line adds to them.
struct TargetFigures : MoonFigures {
  double geocentricEl = 0;  // home, radians: the direction from the Earth's centre, as the tables test it
  bool haveDx = false;
  bool moon = false;      // the figures below and the Moon's own apply
  double polOffset = 0;   // degrees in (-90, 90]
  double rangeKm = 0;     // home station to the Moon
  double skyK = 0;        // sky temperature behind the Moon
  // The moment's outlook (echo, degradation, the Sun's distance), when asked for.
  std::optional<MomentOutlook> outlook;
};

// Source (1 Moon, 2 Sun, or a fixed source number) at the UTC moment, for
// the home station and, when there is one, the DX station; for the Moon the
// moment's outlook too when asked (the sky temperature needs the sky table).
TargetFigures TargetAt(int source, const UtcDateTime& utc, bool haveDx, bool withOutlook = false);

// A polarisation offset (radians) as degrees folded into (-90, 90], as the
// screens fold it but without their rounding.
double FoldedOffsetDegrees(double po);
