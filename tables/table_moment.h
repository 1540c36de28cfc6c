#pragma once
// The moment a table row is worked for, as the astronomy seam takes it.
#include "astro/ephemeris_model.h"

// DN and GM of the run, with the sidereal constants of its first year (DE).
UtcMoment TableMoment();

// The year whose sidereal constants a run started with DE keeps.
int SiderealYearOf(double de);

// Names the day DN for its headings: the weekday W and the date in YR, MN, DY.
void NameTableDay();
