#pragma once
// The one-moment calculation of the live screens run procedure by procedure,
// in the order the screens always ran it, with its results in the shared
// values the screens read: the reference the classic model behind the seam
// is checked against, number for number.
#include "astro/classic_state.h"
#include "astro/ephemeris.h"
#include "astro/moment.h"
#include "astro/polarisation.h"
#include "astro/time_scales.h"
#include "shared/state.h"

// Position of Source at the UTC moment for the home station (N1, E1) into
// homeEL, homeAZ; RA, DC, GH as the theory leaves them. For the Moon also
// MRA, MDC, MGH, DXEL, DXAZ for the DX station (N2, E2), D1 the home echo
// Doppler and D2 the Doppler between the stations (Hz at BAND), P1 the home
// parallactic angle, PO the offset P1 - PO, RO the distance.
inline void Moment_Calculation(const ClockReading& utc, double& homeEL, double& homeAZ) {
  constexpr double kSpeedOfLight = 300000000;
  auto& s = state;
  ClassicState c;
  c.N = s.N1;
  c.E = s.E1;
  c.DN = Day_Number_of_Date(utc.year, utc.month, utc.day);
  c.GM = utc.hour + utc.minute / 60.0 + utc.second / 3600.0;
  c.GS = Greenwich_Sidereal_Time(c.DN, c.GM, Sidereal_Year(utc.year));

  double ra2000 = 0, dec2000 = 0;
  if (Fixed_Source_Position(s.Source, ra2000, dec2000)) {
    Precess_to_Date(c, ra2000, dec2000);
  } else {
    if (s.Source == 1) Moon_Position(c);
    if (s.Source == 2) Sun_Position(c);
    Ecliptic_to_Equatorial_Conversion(c);
    c.N = s.N2;
    c.E = s.E2;
    Equatorial_Coordinates_to_Elevation_Conversion(c);
  }

  c.N = s.N1;
  c.E = s.E1;
  Equatorial_Coordinates_to_Elevation_Conversion(c);
  Equatorial_Coordinates_to_Azimuth_Conversion(c);
  if (s.Source != 1) {
    homeEL = c.EL;
    homeAZ = c.AZ;
    s.RA = c.RA, s.DC = c.DC, s.GH = c.GH;
    return;
  }
  Moon_Distance_and_Parallax_correction(c);
  Moon_Radial_Velocity(c);
  Polarisation_offset(c);
  homeEL = c.CE;
  homeAZ = c.AZ;
  s.MRA = c.RA;
  s.D1 = c.DV;
  s.P1 = c.PO;

  c.N = s.N2;
  c.E = s.E2;
  Equatorial_Coordinates_to_Elevation_Conversion(c);
  Equatorial_Coordinates_to_Azimuth_Conversion(c);
  Moon_Distance_and_Parallax_correction(c);
  Moon_Radial_Velocity(c);
  s.MDC = c.DC;
  s.MGH = c.GH;
  Polarisation_offset(c);
  s.DXEL = c.CE;
  s.DXAZ = c.AZ;
  s.D2 = ((s.D1 + c.DV) * s.BAND) / kSpeedOfLight;
  s.D1 = ((s.D1 + s.D1) * s.BAND) / kSpeedOfLight;
  s.PO = s.P1 - c.PO;
  s.RA = c.RA, s.DC = c.DC, s.GH = c.GH, s.RO = c.RO;
}
