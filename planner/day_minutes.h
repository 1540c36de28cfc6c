#pragma once
// What each minute of one UTC day holds for the planner: at which stations
// the Moon counts as up, and where it is up at both the lower of the two
// elevations.
#include <array>
#include <cstdint>

#include "planner/planner_layout.h"

enum StationsUp : uint8_t { kNoneUp = 0, kHomeUp = 1, kDXUp = 2, kBothUp = kHomeUp | kDXUp };

struct DayMinutes {
  std::array<uint8_t, kMinutesPerDay> up{};     // StationsUp bits
  std::array<double, kMinutesPerDay> lowEl{};   // degrees as shown; only where both are up
};
