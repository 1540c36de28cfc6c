#pragma once
// The one seam between the program and its astronomy. A caller gives a moment
// of UTC and one or two stations and gets plain values back: where the Moon,
// the Sun or a fixed source stands for each station, the Moon's distance, the
// stations' range rates, the Doppler shifts and the polarisation offset.
//
// Two models sit behind it: the compact theory of 1980 (classic, the default)
// and a precise model built on ERFA. The program chooses one at start
// (SELVCORE.CFG "ephemeris"); no caller knows which one runs.
//
#include <string>

// Units: angles in radians; stations by geodetic latitude (north positive) and
// longitude (east positive) in radians and height in metres above the WGS-84
// ellipsoid (0 when unknown: sea level). No refraction anywhere.

enum class EphemerisKind { Classic, Precise };

struct Station {
  double lat = 0, lon = 0;  // radians, geodetic, north and east positive
  double height = 0;        // metres above the WGS-84 ellipsoid
};

// A moment of UTC as the tables count it: whole days since 1980 January 0.0
// (1979 December 31, 0h UTC) and the hours of that day.
struct UtcMoment {
  double day = 0;    // DN
  double hours = 0;  // GM, 0 <= hours < 24
  // The year whose sidereal-time constants the compact theory uses; a table
  // keeps those of its first day to its end (0: the moment's own year). The
  // precise model ignores it.
  int siderealYear = 0;
};

// The moment of a UTC calendar date and time of day.
UtcMoment MomentOf(int year, int month, int day, int hour, int minute, double second);

// Where a body stands in the sky of date as seen from the Earth's centre.
struct SkyPlace {
  double ra = 0;   // right ascension, (0, 2 pi]
  double dec = 0;  // declination
  double gha = 0;  // Greenwich hour angle, [0, 2 pi)
};

// One body seen from one station.
struct Sighting {
  double elevation = 0;  // as the station sees it (the Moon after parallax)
  double azimuth = 0;    // from north through east, (0, 2 pi]: due north is 2 pi
  // Elevation of the body's direction from the Earth's centre: what the
  // planning tables test against the horizon.
  double geocentricElevation = 0;
  double gha = 0;          // Greenwich hour angle for a polar mount, [0, 2 pi)
  double declination = 0;  // declination for a polar mount
  double range = 0;        // metres from the station (the Moon)
  double rangeRate = 0;    // m/s, positive while the distance grows (the Moon)
  double parallacticAngle = 0;  // (-pi, pi] (the Moon)
};

struct MoonView {
  SkyPlace place;
  double distanceRatio = 0;  // distance over the mean distance (384401 km)
  Sighting home, dx;         // dx only when a DX station was given
  // Doppler shifts in hertz at the band (BAND: minus the frequency in hertz):
  // the home station's own echoes, and signals between home and DX.
  double echoDoppler = 0, dxDoppler = 0;
  // Home minus DX parallactic angle (display form: Polarisation_Display).
  double polarisationOffset = 0;
  // The moment lies past the leap seconds the model knows: UTC may have
  // gained one since, so its times may be a second or so off.
  bool leapSecondsUncertain = false;
  // False when MoonIfUp stopped early: the Moon's direction from the Earth's
  // centre is below a station's horizon, and only the geocentric elevations
  // (of the DX station first) are filled.
  bool up = true;
};

struct BodyView {
  SkyPlace place;
  Sighting home;
  bool leapSecondsUncertain = false;
};

class EphemerisModel {
 public:
  virtual ~EphemerisModel() = default;
  virtual EphemerisKind Kind() const = 0;
  // The moment lies past the leap seconds the model knows (see MoonView).
  virtual bool LeapSecondsUncertain(const UtcMoment& utc) const = 0;
  // The Moon for the home station, and for the DX station when one is given.
  virtual MoonView Moon(const UtcMoment& utc, const Station& home, const Station* dx, double band) = 0;
  // The same while the Moon stands above both horizons as seen from the
  // Earth's centre; otherwise it stops early (up false), which keeps a table
  // that skips those moments quick.
  virtual MoonView MoonIfUp(const UtcMoment& utc, const Station& home, const Station* dx, double band) = 0;
  virtual BodyView Sun(const UtcMoment& utc, const Station& home) = 0;
  // A fixed source from its catalogue place: right ascension and declination
  // of the mean equator and equinox of J2000.
  virtual BodyView Fixed(const UtcMoment& utc, double ra2000, double dec2000, const Station& home) = 0;
};

// What a screen shows while the precise model is in force, empty for the
// classic model: "Precise" ("Precise*" past the leap seconds it knows), or
// briefly "Prec." ("Prec*").
std::string EphemerisMark(const UtcMoment& utc, bool brief = false);
// The same for a printed heading line: "  Precise ephemeris" ...
std::string EphemerisNote(const UtcMoment& utc);

// The model in force.
EphemerisModel& Ephemeris();
// Chooses the model for the rest of the run; dut1 is UT1 - UTC in seconds
// (-0.9 to 0.9), which only the precise model uses.
void UseEphemeris(EphemerisKind kind, double dut1 = 0);
