#include "cli/moon_figures.h"

#include <cmath>

#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/sky.h"
#include "core/state.h"

namespace {

constexpr double kSpeedOfLight = 300000000;  // m/s, as the Doppler figures use it
constexpr double kEarthRadiusKm = 6378;
constexpr double kMoonMeanDistanceKm = 384401;
constexpr int kMoon = 1;

// What Moon_From_Both_Stations left in the shared state.
void TakeMoon(TargetFigures& f, double homeEL, double homeAZ, bool haveDx) {
  const auto& s = state;
  f.moon = true;
  f.az = homeAZ;
  f.el = homeEL;
  f.haveDx = haveDx;
  f.dxAz = s.DXAZ;
  f.dxEl = s.DXEL;
  f.ra = s.MRA;
  f.dec = s.MDC;
  f.gha = s.MGH;
  f.echoHz = s.D1;
  f.dxHz = s.D2;
  f.polOffset = FoldedOffsetDegrees(s.PO);
  f.rangeKm = TopocentricRangeKm(s.RO, homeEL);
  f.rangeRate = RangeRateOfEcho(s.D1);
  f.dxRangeRate = s.DV;
}

}  // namespace

double TopocentricRangeKm(double ro, double elevation) {
  const double d = ro * kMoonMeanDistanceKm;
  const double sh = std::sin(elevation);
  return std::sqrt(kEarthRadiusKm * kEarthRadiusKm * sh * sh + d * d - kEarthRadiusKm * kEarthRadiusKm) -
         kEarthRadiusKm * sh;
}

double FoldedOffsetDegrees(double po) {
  double deg = std::fmod(po * state.RD, 360.0);
  if (deg < 0) deg += 360;
  if (deg > 90 && deg <= 270) deg -= 180;
  if (deg > 270) deg -= 360;
  return deg;
}

double RangeRateOfEcho(double echoHz) {
  return state.BAND == 0 ? 0 : echoHz * kSpeedOfLight / (2 * state.BAND);
}

TargetFigures MoonForBothStations(bool haveDx) {
  auto& s = state;
  Moon_Position();
  Ecliptic_to_Equatorial_Conversion();
  s.N = s.N1;
  s.E = s.E1;
  Equatorial_Coordinates_to_Elevation_Conversion();
  Equatorial_Coordinates_to_Azimuth_Conversion();
  double el = 0, az = 0;
  Moon_From_Both_Stations(el, az);
  TargetFigures f;
  TakeMoon(f, el, az, haveDx);
  s.N = s.N1;
  s.E = s.E1;
  return f;
}

TargetFigures TargetAt(int source, const UtcMoment& utc, bool haveDx) {
  auto& s = state;
  s.Source = static_cast<int16_t>(source);
  const ClockReading reading{utc.date.year, utc.date.month, utc.date.day, utc.hour, utc.minute, utc.second};
  double el = 0, az = 0;
  Moment_Calculation(reading, el, az);
  TargetFigures f;
  if (source == kMoon) {
    TakeMoon(f, el, az, haveDx);
    Sky_Noise_Routine1();
    f.skyK = s.KT;
    return f;
  }
  f.az = az;
  f.el = el;
  f.ra = s.RA;
  f.dec = s.DC;
  f.gha = s.GH;
  f.haveDx = haveDx;
  if (haveDx) {
    s.N = s.N2;
    s.E = s.E2;
    Equatorial_Coordinates_to_Elevation_Conversion();
    Equatorial_Coordinates_to_Azimuth_Conversion();
    f.dxAz = s.AZ;
    f.dxEl = s.EL;
    s.N = s.N1;
    s.E = s.E1;
  }
  return f;
}
