#pragma once
// The live screens' one-moment calculation through the astronomy seam, kept
// in the shared state for the screens.
#include <string>

#include "astro/moment.h"

// Position of Source at the UTC moment for the home station into homeEL,
// homeAZ (radians); RA, DC and GH hold the target as the home station's mount
// points at it. For the Moon also: MRA, MDC, MGH, DXEL, DXAZ for the DX
// station, D1 the home echo Doppler and D2 the Doppler between the stations
// (Hz at BAND), P1 the home parallactic angle and PO the offset of the two
// stations (radians). Numbers without a source leave everything as it was.
void Moment_Positions(const ClockReading& utc, double& homeEL, double& homeAZ);

// The Moon as Moment_Positions gives it, with `second` in the DX station's
// place (DXEL, DXAZ, D2 and PO are then that station's).
void Moon_Positions(const ClockReading& utc, const Station& second, double& homeEL, double& homeAZ);

// The moment of a UTC reading, as the astronomy seam takes it.
UtcMoment MomentOfReading(const ClockReading& utc);

// The precise ephemeris mark for a live screen at the clock's moment, empty
// while the classic model is in force.
std::string LiveEphemerisMark(bool brief = false);
