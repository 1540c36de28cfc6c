#pragma once
// The precise model behind the seam, built on ERFA (the IAU SOFA routines):
// UTC to TAI, TT and UT1 (with DUT1); the Moon from eraMoon98 and the Earth
// from eraEpv00 (with annual aberration for the Sun and the fixed sources),
// turned to the true equator and equinox of date by eraPnm00b; sidereal time
// by eraGst06; each station from eraPvtob on the WGS-84 ellipsoid. The Moon is
// seen with its light time, and its range rate is the rate of the distance
// station to Moon; airless, no polar motion.
//
// The slowly changing parts (the Moon's and the Sun's positions and
// velocities, the rotation of the frame, the equation of the origins) are
// worked at nodes on the whole hours of UTC and interpolated between them
// (cubic, from positions and velocities): a moment then costs a few
// microseconds, and a table a small multiple of the compact theory.
#include <array>
#include <cstddef>

#include "astro/ephemeris_model.h"

class PreciseModel final : public EphemerisModel {
 public:
  // dut1: UT1 - UTC in seconds. Without interpolation every moment is worked
  // directly (slow: for checking the interpolation).
  explicit PreciseModel(double dut1 = 0, bool interpolate = true);

  bool LeapSecondsUncertain(const UtcMoment& utc) const override { return TimesOf(utc).uncertain; }
  EphemerisKind Kind() const override { return EphemerisKind::Precise; }
  MoonView Moon(const UtcMoment& utc, const Station& home, const Station* dx, double band) override {
    return MoonOf(utc, home, dx, band, false);
  }
  MoonView MoonIfUp(const UtcMoment& utc, const Station& home, const Station* dx, double band) override {
    return MoonOf(utc, home, dx, band, true);
  }
  BodyView Sun(const UtcMoment& utc, const Station& home) override;
  BodyView Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) override;

  using Vec = std::array<double, 3>;
  using Matrix = std::array<Vec, 3>;

  // The slowly changing parts at one moment; vectors in the true equator and
  // equinox of date, au and au per day.
  struct Slow {
    Vec moon{}, moonRate{};  // geocentric Moon
    Vec sun{}, sunRate{};    // geocentric Sun, aberrated
    Vec earthVelocity{};     // barycentric, in units of c (for aberration)
    Matrix npb{};            // GCRS to true equator and equinox of date
    double eo = 0;           // equation of the origins: ERA - GAST, radians
    bool uncertain = false;  // past the leap seconds ERFA knows
    bool haveSun = false;    // sun, sunRate, earthVelocity worked (the costly part)
  };

  // The time scales of a moment, as two-part Julian dates.
  struct Times {
    double tt1 = 0, tt2 = 0, ut11 = 0, ut12 = 0;
    bool uncertain = false;
  };
  Times TimesOf(const UtcMoment& utc) const;

 private:
  struct Node {
    long hour = 0;  // whole hours of UTC since the day-number epoch
    bool used = false;
    Slow slow;
  };
  struct Instant {
    Times times;
    Slow slow;
    double gast = 0;
  };

  MoonView MoonOf(const UtcMoment& utc, const Station& home, const Station* dx, double band, bool upOnly);
  Times Convert(double day, double hours) const;  // by ERFA, every step
  // The Earth's orbit (for the Sun and the fixed sources) only when asked:
  // it costs five times the rest.
  Slow SlowAt(const Times& t, bool withSun) const;
  void AddSun(const Times& t, Slow& s) const;
  Node& NodeAt(long hour, bool withSun);
  Instant At(const UtcMoment& utc, bool withSun);
  // A station in the terrestrial frame (metres): the same few stations come
  // back on every step, and the ellipsoid's trigonometry is half its cost.
  struct Place {
    double lat = 0, lon = 0, height = 0;
    bool used = false;
    Vec xyz{};
  };
  const Vec& TerrestrialPlace(const Station& st);
  void StationAt(const Station& st, double gast, Vec& pos, Vec& vel);

  double dut1_;
  bool interpolate_;
  // TT - UTC of the last day converted (days), and whether the day runs
  // 86400 SI seconds so that it holds all day.
  mutable bool dayKnown_ = false, regularDay_ = false, dayUncertain_ = false;
  mutable double dayOfOffsets_ = 0, ttMinusUtc_ = 0;
  std::array<Node, 4> nodes_{};
  std::size_t nextNode_ = 0;
  std::array<Place, 2> places_{};
  std::size_t nextPlace_ = 0;
};
