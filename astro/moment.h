#pragma once
// The live screens' clock conversion and what their one-moment calculation
// shares: a reading of the computer clock turned into UTC and home local
// time, the date carry across day, month and year ends, the two stations as
// the astronomy seam takes them, and the one place where the Moon seen from
// both stations is kept in the shared values the screens show.

#include "astro/ephemeris_model.h"

// One reading of a clock: whole numbers.
struct ClockReading {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const ClockReading&) const = default;
};

// Gregorian calendar: 2000 and 2024 are leap years, 1900 and 2100 are not.
bool Is_Leap_Year(int year);
int Days_in_Month(int year, int month);

// Brings an hour outside 0..23 back into range, moving the date by whole days
// across month and year ends.
void Date_Carry(ClockReading& r);

// Home local time to UTC and back, with the whole offset GMT (hours, east
// positive, fraction and sign included) plus one hour when T = 1.
ClockReading Local_to_UTC(ClockReading local, double gmt, int t);
ClockReading UTC_to_Local(ClockReading utc, double gmt, int t);

// One reading of the computer clock (its callers read it) turned into UTC or
// home local time by ComputerTime ('U': the clock keeps UTC), GMT and T.
ClockReading Computer_Reading_to_UTC(const ClockReading& reading);
ClockReading Computer_Reading_to_Home_Local(const ClockReading& reading);

// The home station (N1, E1, HMHeight) and the DX station (N2, E2, DXHeight).
Station Home_Station();
Station DX_Station();

// The Moon's figures as the screens, the tables, the planner and the command
// line read them: one view of the seam, flat. Angles in radians.
struct MoonFigures {
  double az = 0, el = 0;      // home station; the elevation after parallax
  double dxAz = 0, dxEl = 0;  // DX station (zero without one)
  double ra = 0, dec = 0, gha = 0;
  double echoHz = 0, dxHz = 0;  // Doppler shifts: the home echo, home to DX
  double homeParallactic = 0;   // P1
  double polarisationOffset = 0;  // home minus DX parallactic angle, unfolded
  double distanceRatio = 0;     // distance over the mean distance
  double range = 0;             // metres, home station to the Moon
  double rangeRate = 0, dxRangeRate = 0;  // m/s, positive while the distance grows
};
MoonFigures MoonFiguresOf(const MoonView& m);

// The Moon seen from both stations into the shared values the screens show:
// MRA, MDC, MGH, DXEL, DXAZ, D1, D2, P1 and PO.
void Keep_Moon_From_Both_Stations(const MoonView& m);

// Catalogue right ascension and declination (radians, J2000) of the fixed
// Source numbers 3..9 and 12..20; false for the Moon, the Sun and numbers
// without an entry.
bool Fixed_Source_Position(int source, double& ra, double& dc);
