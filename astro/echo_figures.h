#pragma once
// The echo's figures at one moment from what the astronomy seam returns, in
// whichever model is in force: the libration spread (own echo and home to
// DX, astro/echo_spread.h), the echo delay, and the angle between the Sun and
// the Moon as the home station sees them.
//
// The seam gives directions, not velocities: the turning of the line of sight
// is worked out from the Moon's place half a minute before and after the
// moment (a central difference of the model's own positions), the Moon's spin
// from the IAU rotation model turned to the true equator and equinox of date.
//
// A sweep forward through time (a table's run) keeps an EchoSweep and hands
// it to every moment: the spin, which changes over a month, is then worked
// out at whole hours and interpolated between them, and at 1-minute steps the
// Moon half a minute after one moment is the Moon half a minute before the
// next, so each moment needs one view of the Moon besides its own.
#include <array>

#include "astro/echo_spread.h"
#include "astro/ephemeris_model.h"

struct EchoFigures {
  double spreadHz = 0;    // own echo, at the band
  double delayS = 0;      // own echo: 2 range / c
  bool haveDx = false;    // the two below apply
  double dxSpreadHz = 0;  // home -> Moon -> DX, at the band
  double dxDelayS = 0;    // (home range + DX range) / c
};

// The unit vectors from the home and the DX station to the Moon at one
// moment (the DX station's zero without one).
struct SightLines {
  Vec3 home{}, dx{};
};

// What the echo figures of one sweep carry from one moment to the next,
// owned by the sweep. It only ever saves work: the figures with it are those
// without it (to a few parts in 1e10 of the spread).
class EchoSweep {
 public:
  // The Moon's spin of date at the moment: a cubic through its values at the
  // four whole hours of UTC around it.
  Vec3 SpinAt(const UtcMoment& utc);

  // The lines of sight of model.Moon(utc, home, dx, band): one of the last
  // two it worked out when that was for the same moment, stations and model.
  SightLines LinesAt(EphemerisModel& model, const UtcMoment& utc, const Station& home, const Station* dx,
                     double band);

 private:
  struct SpinNode {
    bool used = false;
    double hour = 0;  // whole hours of UTC since day number 0
    Vec3 spin{};
  };
  const Vec3& SpinAtHour(double hour);

  struct Lines {
    bool used = false;
    const EphemerisModel* model = nullptr;
    EphemerisKind kind = EphemerisKind::Classic;
    UtcMoment at;
    Station home, dx;
    bool haveDx = false;
    SightLines lines;
  };
  static bool Holds(const Lines& l, const EphemerisModel& model, const UtcMoment& utc, const Station& home,
                    const Station* dx);

  std::array<SpinNode, 4> nodes_;
  size_t nextNode_ = 0;
  std::array<Lines, 2> lines_;  // the last two worked out
  size_t nextLines_ = 0;
};

// The figures at utc for the home station (and the DX station when given);
// `now` is the seam's view of that moment with the same stations, which the
// caller has already. band: BAND (minus the frequency in hertz). A sweep
// hands its EchoSweep.
EchoFigures EchoFiguresAt(EphemerisModel& model, const UtcMoment& utc, const Station& home, const Station* dx,
                          double band, const MoonView& now, EchoSweep* sweep = nullptr);

// The unit vector from the station to the body in the true equator and
// equinox of date, from the seam's place and sighting.
Vec3 LineOfSight(const SkyPlace& place, const Sighting& sight);

// Both stations' lines of sight to the Moon of a view.
SightLines LinesOf(const MoonView& m, bool haveDx);

// The same moment moved by a number of seconds (across midnight as needed).
UtcMoment ShiftedUtc(const UtcMoment& utc, double seconds);

// The moment as a Julian date of TT (TDB for the rotation model).
double TtJulianDate(const UtcMoment& utc);

// The Moon's spin (rad/s) in the true equator and equinox of date.
Vec3 MoonSpinOfDate(double ttJd);

// The angle (radians) between two bodies as one station sees them.
double AngleBetween(const Sighting& a, const Sighting& b);
