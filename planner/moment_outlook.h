#pragma once
// What an operator wants at a glance during a contact, beyond the positions
// the seam gives for the moment: the echo's spread and delay, how many dB the
// path is worse than at its best, how far the Sun stands from the Moon, and
// the common window now or next. The track screen, the feed and the command
// line all take these from here.
#include <optional>

#include "astro/echo_figures.h"
#include "planner/window_ahead.h"

struct MomentOutlook {
  EchoFigures echo;
  std::optional<double> degradationDb;  // with a sky temperature
  double sunSeparationDeg = 0;          // as the home station sees the two
  bool haveWindow = false;              // a DX station: `window` applies
  WindowAhead window;
};

// The minute of the day a moment falls in (as the planner counts them).
DayMinute MinuteOf(const UtcMoment& utc);

// For the Moon at utc as `now` shows it (the home station in force, and the
// DX station in force when withDx), the sky temperature behind it (K) when
// the sky table is there; the window only when asked (it sweeps minutes).
MomentOutlook OutlookAt(const UtcMoment& utc, const MoonView& now, std::optional<double> skyK, bool withDx,
                        bool withWindow);
