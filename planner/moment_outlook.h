#pragma once
// What an operator wants at a glance during a contact, beyond the positions
// the seam gives for the moment: the echo's spread and delay, how many dB the
// path is worse than at its best, and how far the Sun stands from the Moon.
// The track screen, the feed and the command line all take these from here
// (and the common window now or next from planner/window_ahead.h).
#include <optional>

#include "astro/echo_figures.h"
#include "planner/window_ahead.h"

struct MomentOutlook {
  EchoFigures echo;
  std::optional<double> degradationDb;  // with a sky temperature
  double sunSeparationDeg = 0;          // as the home station sees the two
};

// The minute of the day a moment falls in (as the planner counts them).
DayMinute MinuteOf(const UtcMoment& utc);

// For the Moon at utc as `now` shows it for the stations (the DX station
// when given) at the band (BAND), with the sky temperature behind it (K) when
// the sky table is there. The degradation is the planner's, with the
// station's receiver.
MomentOutlook OutlookAt(const UtcMoment& utc, const MoonView& now, const Station& home, const Station* dx,
                        double band, std::optional<double> skyK);
