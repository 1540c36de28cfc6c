#pragma once
// What each minute of one UTC day holds for the planner: at which stations
// the Moon counts as up, and where it is up at both the lower of the two
// elevations.
#include <array>
#include <cstdint>

#include "planner/planner_layout.h"

enum StationsUp : uint8_t { kNoneUp = 0, kHomeUp = 1, kDXUp = 2, kBothUp = kHomeUp | kDXUp };

struct DayMinutes {
  std::array<uint8_t, kMinutesPerDay> up{};  // StationsUp bits
  // Where both are up: the lower of the two elevations shown (degrees), or
  // NaN where it was not worked out.
  std::array<double, kMinutesPerDay> lowEl{};
};

// The Moon's elevation changes by at most about 0.25 degree a minute (the
// Earth's turn, plus its own motion): minutes that cannot bring it across a
// limit need not be worked out.
inline constexpr double kElevationDegreesPerMinute = 0.3;
// A little more than the rounding of elevations to hundredths.
inline constexpr double kRoundingMargin = 0.01;
