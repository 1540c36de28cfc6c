#pragma once
// For how many minutes the Moon surely stays on its side of the home
// station's horizon profile: the planner's sweep steps over them.
#include "horizon/horizon_profile.h"

// The Moon's azimuth moves by at most this many degrees a minute near the
// horizon, and by that over the cosine of its elevation higher up (the
// Earth's turn and the Moon's own motion, topocentric: well under 0.26).
inline constexpr double kAzimuthDegreesPerMinute = 0.27;

// The whole minutes after this one for which a Moon at elevation elDeg (as
// planning uses it) and azimuth azDeg surely stays over the profile (over)
// or behind it, each minute moving at most kElevationDegreesPerMinute in
// elevation and as above in azimuth; 0 where that is not sure for even one.
int MinutesOnSideOfProfile(const HorizonProfile& profile, double elDeg, double azDeg, bool over);
