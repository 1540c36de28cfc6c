#pragma once
// The sun-noise mark of a window column.
#include <functional>

// The Sun counts as near the Moon within this many beam widths.
inline constexpr double kSunBeamWidths = 3;

// The Sun and the Moon (seen from the Earth's centre) draw apart or together
// by well under 1 degree an hour, so minutes at which they are far apart can
// be stepped over without missing one that is near.
inline constexpr double kSeparationDegreesPerMinute = 1.0 / 60;

// True when at some minute from `first` for `count` minutes the separation
// (degrees, given per minute) is at most `limit` degrees.
bool SunNearAtSomeMinute(int first, int count, double limit, const std::function<double(int)>& separation);
