#pragma once
// The lowest lower elevation of a window slice and the highest of a day,
// exactly, from minutes where only some of them were worked out: a minute not
// worked out is bounded by its worked-out neighbours in the same stretch of
// common minutes (the elevation moves by at most kElevationDegreesPerMinute a
// minute), and is worked out only where it could decide the result.
#include <functional>

#include "planner/day_minutes.h"

// Works out the lower elevation of a minute (degrees).
using WorkOutLowEl = std::function<double(int minute)>;

// Fills in the minutes from `first` for `count` (all common minutes) until
// the lowest of them is among those worked out.
void SettleLowest(DayMinutes& day, int first, int count, const WorkOutLowEl& workOut);

// Fills in common minutes of the day until the highest, and the first minute
// that has it, are among those worked out.
void SettleHighest(DayMinutes& day, const WorkOutLowEl& workOut);
