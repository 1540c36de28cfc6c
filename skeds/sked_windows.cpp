#include "skeds/sked_windows.h"

#include <algorithm>
#include <cmath>

#include "planner/lower_elevation_extremes.h"

namespace {

// Where a run of common minutes from `start` ends, looking no further than `limit`.
SkedMinute RunEnd(CommonMinutes& c, SkedMinute start, SkedMinute limit) {
  SkedMinute g = start;
  while (g < limit && c.Common(g)) ++g;
  return g;
}

// The best moment of a window, by the planner's settling of a day's highest
// lower elevation, a day's length of it at a time: the highest of each part
// and the first minute with it, the earlier part winning a tie.
void SettleBest(CommonMinutes& c, SkedWindow& w) {
  bool found = false;
  for (SkedMinute from = w.start; from < w.End(); from += kMinutesPerDay) {
    const int count = static_cast<int>(std::min<SkedMinute>(kMinutesPerDay, w.End() - from));
    DayMinutes part;
    for (int i = 0; i < count; ++i) {
      part.up[static_cast<size_t>(i)] = kBothUp;
      part.lowEl[static_cast<size_t>(i)] = c.KnownLowEl(from + i);
    }
    SettleHighest(part, [&](int i) { return c.LowEl(from + i); });
    for (int i = 0; i < count; ++i) {
      const double el = part.lowEl[static_cast<size_t>(i)];
      if (std::isnan(el) || (found && el <= w.bestEl)) continue;
      w.bestEl = el;
      w.best = from + i;
      found = true;
    }
  }
}

SkedWindow WindowFrom(CommonMinutes& c, SkedMinute start, SkedMinute limit) {
  SkedWindow w;
  w.start = start;
  w.length = static_cast<int>(RunEnd(c, start, limit) - start);
  SettleBest(c, w);
  return w;
}

}  // namespace

std::vector<SkedWindow> WindowsOpening(CommonMinutes& c, int days) {
  std::vector<SkedWindow> out;
  const SkedMinute end = static_cast<SkedMinute>(days) * kMinutesPerDay;
  SkedMinute g = 0;
  // A window open at the first minute and the one before opened earlier.
  if (c.Common(0) && c.Common(-1)) g = RunEnd(c, 0, end);
  while (g < end) {
    if (!c.Common(g)) {
      ++g;
      continue;
    }
    // Followed for at most so many days after the day it opens on; what
    // runs on beyond that belongs to no day.
    const SkedMinute limit = (SplitMinute(g).day + 1 + kFollowDays) * kMinutesPerDay;
    out.push_back(WindowFrom(c, g, limit));
    g = RunEnd(c, out.back().End(), end);
  }
  return out;
}

SkedWindow WindowAtOrAfter(CommonMinutes& c, SkedMinute g, int days) {
  SkedMinute start = g;
  if (c.Common(g)) {
    while (start > c.First() && c.Common(start - 1)) --start;
  } else {
    const SkedMinute end = g + static_cast<SkedMinute>(days) * kMinutesPerDay;
    while (start < end && !c.Common(start)) ++start;
    if (start >= end) return {};
  }
  const SkedMinute limit = (SplitMinute(start).day + 1 + kFollowDays) * kMinutesPerDay;
  return WindowFrom(c, start, limit);
}
