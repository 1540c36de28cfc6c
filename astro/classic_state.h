#pragma once
// The compact theory's working values for one calculation: the moment, the
// observer, and what each of its procedures hands the next (the names and
// units of astro/time_scales.h, astro/ephemeris.h and astro/polarisation.h).
// Whoever runs the procedures owns one; the classic model starts a fresh one
// for every calculation, so no two calculations share anything and nothing
// of the program-wide state is read or written on the way.
struct ClassicState {
  // The moment: day number, UTC hours of the day, Greenwich sidereal time (hours).
  double DN = 0, GM = 0, GS = 0;
  // The observer: latitude and longitude in radians, north and east positive.
  double N = 0, E = 0;
  // Days since the epoch, the body's ecliptic longitude and latitude, the
  // Moon's and the Sun's mean anomalies.
  double D = 0, EW = 0, EN = 0, MM = 0, MS = 0;
  // Right ascension and declination; Greenwich and local hour angle;
  // geocentric elevation and azimuth for the observer.
  double RA = 0, DC = 0, GH = 0, LH = 0, EL = 0, AZ = 0;
  // The Moon for the observer: distance in mean distances, elevation after
  // parallax, radial velocity (m/s) and parallactic angle.
  double RO = 0, CE = 0, DV = 0, PO = 0;
  // The arc tangent's sine and cosine in, its angle out.
  double SI = 0, CO = 0, TH = 0;
};
