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

// The same for the common minutes from `first` up to `end` (not included),
// where only a value above `floor` matters (a window's earlier part already
// reached it): when one of them is above it, the highest and the first
// minute with it are among those worked out.
void SettleHighest(DayMinutes& day, int first, int end, double floor, const WorkOutLowEl& workOut);

// The first minute of [first, end) with the highest worked-out lower
// elevation among the common minutes, or -1 without one.
int HighestMinute(const DayMinutes& day, int first, int end);
