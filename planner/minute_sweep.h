#pragma once
// The planner's per-minute astronomy: the Moon for both stations through the
// astronomy seam, as the Common EME Windows table asks it for each of its
// rows, for every minute of one UTC day.
#include "astro/ephemeris_model.h"
#include "planner/day_minutes.h"

// The moment (UT hours) of minute 0..1440 of a day, exactly as a table run at
// a 1-minute interval from 0000 reaches it step by step.
double MinuteHours(int minute);

// Minute 0..1440 of day number dn as the seam takes it, with the sidereal
// constants of the day's own year, as a table started on that day has them.
UtcMoment MinuteMoment(double dn, int minute);

// Makes day number dn the day the tables' working state is set to: its date,
// sidereal constants and day number, as a table started on that day sets them.
void BeginDay(double dn);

// Which stations see the Moon up at each minute of day dn, by the table's
// own rule (geocentric elevation above 0.00 after rounding to hundredths),
// and, when minElDeg is above 0, with the elevation shown (parallax
// corrected) at least minElDeg; where both do, the lower of the two shown
// elevations.
void SweepDay(double dn, double minElDeg, DayMinutes& out);

// Angle between the Sun and the Moon seen from the Earth's centre at a minute
// of day dn, degrees.
double SunMoonSeparation(double dn, int minute);
