#pragma once
// What lies ahead for the rotator: whether the target is in view, when it
// next comes into view and where, and the azimuths of the pass in view now
// or next, from the front end's look at the target at later moments.
#include <cstdint>
#include <optional>
#include <vector>

#include "station/follow.h"

// Over the home station's horizon: its profile when there is one (and up by
// the tables' rule), otherwise 0 degrees; apparent elevations when
// refraction is on.
bool OverHorizon(const OperatorSky& sky, const TrackSnapshot& target);

// In view for the rotator: over the horizon and, with a park position, not
// below rotator_min_el either.
bool InView(const StationConfig& cfg, const TrackSnapshot& target);

// Out of view in a way that stops the chase: behind the profile, or (with a
// park position) below the horizon or rotator_min_el. Without a profile and
// a park position the rotator follows wherever the target is.
bool Hidden(const StationConfig& cfg, const TrackSnapshot& target);

struct PassOutlook {
  bool inView = false;            // now
  std::optional<int64_t> riseAt;  // out of view now: when it comes into view, within the look
  std::optional<TrackSnapshot> rise;  // the target then
  // The pass in view now (from now) or the next one (from its rise), to its
  // end or the end of the look, a minute apart.
  int64_t passFrom = 0, passTo = 0;
  std::vector<double> passAzimuths;
};

// Looks up to `minutes` ahead of `now`, a minute at a time; the rise is
// found to the second. `wholePass` follows the pass to its end (otherwise
// the look stops at the rise).
PassOutlook LookAhead(const StationConfig& cfg, const TrackSnapshot& now, const TargetAhead& ahead, int minutes,
                      bool wholePass);
