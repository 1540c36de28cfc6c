#pragma once
// Reading the computer clock for the live screens.
#include <cstdint>

#include "astro/moment.h"

// The date and time as one consistent moment, from one reading of the
// clock, so the date always belongs to the time.
ClockReading ReadClockConsistent();

// The UTC and home local time now (ComputerTime, GMT and T decide how the
// computer clock is turned into each).
ClockReading LiveUtcNow();
ClockReading LiveLocalNow();

// Seconds since 1970 of a reading taken as a Gregorian date, for telling a
// steady clock from one that was set back or forward.
int64_t ReadingSeconds(const ClockReading& c);
