#pragma once
// The columns of the operator's sky at the end of a row: the horizon at the
// target's azimuth and whether the home station can work it.
#include "cli/records.h"
#include "horizon/operator_sky.h"

// The home elevation a row shows: apparent when refraction is on (degrees).
Value HomeElevation(const OperatorSky& sky, double trueElDeg);

// horizon_el_deg (missing without a profile) and visible ("yes" when the
// target is up by the tables' rule, clears the profile and is within the
// antenna's reach, "no" otherwise).
void AddSkyColumns(Record& r, const OperatorSky& sky, double trueElDeg, double azimuthDeg, bool up);
