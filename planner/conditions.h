#pragma once
// How far a moment's EME conditions fall short of the best the model knows:
// the Moon at perigee behind the coldest sky of the sky table, heard with the
// receiver noise temperature of the budget's receive noise figure.

// The Moon's distance at perigee, in mean distances, as the distance formula
// of the ephemeris gives it at its smallest.
double PerigeeDistance();

// The lowest sky temperature of the sky table for the band in force (K), as
// the sky temperature routine reads it at a break point.
double ColdestSky();

// Degradation in dB (0 or more) of a Moon at distance ro (mean distances)
// behind a sky of skyK kelvin: the extra path loss against perigee plus the
// rise of the system noise over the coldest sky.
double DegradationDb(double ro, double skyK);
