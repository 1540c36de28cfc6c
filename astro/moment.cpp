#include "astro/moment.h"

#include <cmath>

#include "astro/ephemeris.h"
#include "astro/polarisation.h"
#include "astro/source_catalogue.h"
#include "shared/civil_date.h"
#include "shared/state.h"

namespace {

constexpr double kSpeedOfLight = 300000000;  // m/s
constexpr int kMoon = 1;
constexpr int kSun = 2;

void BackOneDay(ClockReading& r) {
  if (r.day > 1) {
    --r.day;
    return;
  }
  if (--r.month < 1) {
    r.month = 12;
    --r.year;
  }
  r.day = Days_in_Month(r.year, r.month);
}

void ForwardOneDay(ClockReading& r) {
  if (r.day < Days_in_Month(r.year, r.month)) {
    ++r.day;
    return;
  }
  r.day = 1;
  if (++r.month > 12) {
    r.month = 1;
    ++r.year;
  }
}

// Whole minutes of a zone offset in hours plus the summer hour.
int OffsetMinutes(double gmt, int t) { return static_cast<int>(std::lround(gmt * 60)) + (t == 1 ? 60 : 0); }

ClockReading Shift(ClockReading r, int minutes) {
  int total = r.hour * 60 + r.minute + minutes;
  int hours = total / 60;
  int rest = total % 60;
  if (rest < 0) {
    rest += 60;
    --hours;
  }
  r.hour = hours;
  r.minute = rest;
  Date_Carry(r);
  return r;
}

}  // namespace

bool Is_Leap_Year(int year) { return IsLeapYear(year); }

int Days_in_Month(int year, int month) { return DaysInMonth(year, month); }

void Date_Carry(ClockReading& r) {
  while (r.hour < 0) {
    r.hour += 24;
    BackOneDay(r);
  }
  while (r.hour >= 24) {
    r.hour -= 24;
    ForwardOneDay(r);
  }
}

ClockReading Local_to_UTC(ClockReading local, double gmt, int t) { return Shift(local, -OffsetMinutes(gmt, t)); }

ClockReading UTC_to_Local(ClockReading utc, double gmt, int t) { return Shift(utc, OffsetMinutes(gmt, t)); }

ClockReading Computer_Reading_to_UTC(const ClockReading& reading) {
  return state.ComputerTime == 'U' ? reading : Local_to_UTC(reading, state.GMT, state.T);
}

ClockReading Computer_Reading_to_Home_Local(const ClockReading& reading) {
  return state.ComputerTime == 'U' ? UTC_to_Local(reading, state.GMT, state.T) : reading;
}

Station Home_Station() { return {state.N1, state.E1, state.HMHeight}; }

Station DX_Station() { return {state.N2, state.E2, state.DXHeight}; }

void Keep_Moon_From_Both_Stations(const MoonView& m) {
  auto& s = state;
  s.MRA = m.place.ra;
  s.MDC = m.place.dec;
  s.MGH = m.place.gha;
  s.DXEL = m.dx.elevation;
  s.DXAZ = m.dx.azimuth;
  s.D1 = m.echoDoppler;
  s.D2 = m.dxDoppler;
  s.P1 = m.home.parallacticAngle;
  s.PO = m.polarisationOffset;
}

bool Fixed_Source_Position(int source, double& ra, double& dc) { return Source_Catalogue_Place(source, ra, dc); }

void Moment_Calculation(const ClockReading& utc, double& homeEL, double& homeAZ) {
  auto& s = state;
  s.N = s.N1;
  s.E = s.E1;
  s.YR = utc.year;
  s.MN = utc.month;
  s.DY = utc.day;
  s.GM = utc.hour + utc.minute / 60.0 + utc.second / 3600.0;
  Initialise_Sidereal_Time();
  Date_to_Day_Number();
  s.TM = s.GM;
  GMT_to_GST();

  double ra2000 = 0, dec2000 = 0;
  if (Fixed_Source_Position(s.Source, ra2000, dec2000)) {
    Precess_to_Date(ra2000, dec2000);
  } else {
    // Moon, Sun, or a number without an entry (whatever ecliptic position is left).
    if (s.Source == kMoon) Moon_Position();
    if (s.Source == kSun) Sun_Position();
    Ecliptic_to_Equatorial_Conversion();
    s.N = s.N2;
    s.E = s.E2;
    Equatorial_Coordinates_to_Elevation_Conversion();
  }

  s.N = s.N1;
  s.E = s.E1;
  Equatorial_Coordinates_to_Elevation_Conversion();
  Equatorial_Coordinates_to_Azimuth_Conversion();
  if (s.Source != kMoon) {
    homeEL = s.EL;
    homeAZ = s.AZ;
    return;
  }
  Moon_From_Both_Stations(homeEL, homeAZ);
}

void Moon_From_Both_Stations(double& homeEL, double& homeAZ) {
  auto& s = state;
  Moon_Distance_and_Parallax_correction();
  Moon_Radial_Velocity();
  Polarisation_offset();
  homeEL = s.CE;
  homeAZ = s.AZ;
  s.MRA = s.RA;
  s.D1 = s.DV;
  s.P1 = s.PO;

  s.N = s.N2;
  s.E = s.E2;
  Equatorial_Coordinates_to_Elevation_Conversion();
  Equatorial_Coordinates_to_Azimuth_Conversion();
  Moon_Distance_and_Parallax_correction();
  Moon_Radial_Velocity();
  s.MDC = s.DC;
  s.MGH = s.GH;
  Polarisation_offset();
  s.DXEL = s.CE;
  s.DXAZ = s.AZ;
  s.D2 = ((s.D1 + s.DV) * s.BAND) / kSpeedOfLight;
  s.D1 = ((s.D1 + s.D1) * s.BAND) / kSpeedOfLight;
  s.PO = s.P1 - s.PO;
}
