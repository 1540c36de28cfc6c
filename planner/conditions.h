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

// What the degradation measures the system noise against: the coldest sky
// and the receiver. They hold while the settings do, so a run of many
// moments works them out once.
struct DegradationReference {
  double coldestSky = 0;  // K
  double receiverK = 0;   // K, of the budget's receive noise figure
};
DegradationReference DegradationReferenceNow();

// Degradation in dB (0 or more) of a Moon at distance ro (mean distances)
// behind a sky of skyK kelvin: the extra path loss against perigee plus the
// rise of the system noise over the coldest sky.
double DegradationDb(double ro, double skyK, const DegradationReference& reference);
// The same against the reference of the settings in force.
double DegradationDb(double ro, double skyK);
