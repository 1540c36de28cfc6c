#pragma once
// The echo's figures at one moment from what the astronomy seam returns, in
// whichever model is in force: the libration spread (own echo and home to
// DX, astro/echo_spread.h), the echo delay, and the angle between the Sun and
// the Moon as the home station sees them.
//
// The seam gives directions, not velocities: the turning of the line of sight
// is worked out from the Moon's place a few seconds before and after the
// moment (a central difference of the model's own positions), the Moon's spin
// from the IAU rotation model turned to the true equator and equinox of date.
#include "astro/echo_spread.h"
#include "astro/ephemeris_model.h"

struct EchoFigures {
  double spreadHz = 0;    // own echo, at the band
  double delayS = 0;      // own echo: 2 range / c
  bool haveDx = false;    // the two below apply
  double dxSpreadHz = 0;  // home -> Moon -> DX, at the band
  double dxDelayS = 0;    // (home range + DX range) / c
};

// The figures at utc for the home station (and the DX station when given);
// `now` is the seam's view of that moment with the same stations, which the
// caller has already. band: BAND (minus the frequency in hertz).
EchoFigures EchoFiguresAt(EphemerisModel& model, const UtcMoment& utc, const Station& home, const Station* dx,
                          double band, const MoonView& now);

// The unit vector from the station to the body in the true equator and
// equinox of date, from the seam's place and sighting.
Vec3 LineOfSight(const SkyPlace& place, const Sighting& sight);

// The same moment moved by a number of seconds (across midnight as needed).
UtcMoment ShiftedUtc(const UtcMoment& utc, double seconds);

// The moment as a Julian date of TT (TDB for the rotation model).
double TtJulianDate(const UtcMoment& utc);

// The Moon's spin (rad/s) in the true equator and equinox of date.
Vec3 MoonSpinOfDate(double ttJd);

// The angle (radians) between two bodies as one station sees them.
double AngleBetween(const Sighting& a, const Sighting& b);
