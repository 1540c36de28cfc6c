#pragma once
// The moment a table row is worked for, as the astronomy seam takes it.
#include "astro/ephemeris_model.h"

// DN and GM of the run, with the sidereal constants of its first year (DE).
UtcMoment TableMoment();
